// Everything that reads a server's bytes: HTTP answers with their character sets, and WebSocket frames.

#include "require.hpp"

#include "base/failure.hpp"
#include "base/utf8.hpp"
#include "net/answer_reader.hpp"
#include "net/body_text.hpp"
#include "net/websocket_frames.hpp"

namespace tarn::fuzzing {
namespace {

/// The status and the text of the answer, or none if the bytes are no answer.
std::optional<std::string> read_answer(std::string_view bytes, std::size_t portion) {
    net::AnswerReader reader(net::AnswerReader::Expect::body);
    try {
        for (std::size_t at = 0; !reader.is_complete(); at = std::min(at + portion, bytes.size()))
            reader.feed(bytes.substr(at, portion));
    } catch (const Failure&) {
        return std::nullopt;
    }
    auto answer = reader.take();
    const auto text =
        net::decode_body(std::move(answer.body), net::find_header(answer.headers, "Content-Type").value_or(""));
    require(is_valid_utf8(text), "a body becomes text");
    return fmt::format("{} {}", answer.status, text);
}

/// The messages up to the first fault.
std::vector<net::Message> read_messages(std::string_view bytes, std::size_t portion) {
    net::MessageReader reader;
    std::vector<net::Message> messages;
    try {
        for (std::size_t at = 0; at < bytes.size(); at += portion) {
            reader.feed(bytes.substr(at, portion));
            while (auto message = reader.next())
                messages.push_back(std::move(*message));
        }
    } catch (const Failure& failure) {
        messages.push_back({.payload = failure.text()});
    }
    return messages;
}

void check(std::string_view bytes) {
    const auto whole = read_answer(bytes, bytes.size());
    const auto in_portions = read_answer(bytes, 3);
    require(!whole || !in_portions || whole == in_portions, "an answer says the same however it arrives");
    require(read_messages(bytes, bytes.size()) == read_messages(bytes, 3), "messages are the same however they arrive");
}

} // namespace
} // namespace tarn::fuzzing

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer chooses the name.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    tarn::fuzzing::check({data, size});
    return 0;
}
