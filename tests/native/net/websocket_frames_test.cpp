/*
 * Feeds raw server frames to a reader in portions of a chosen size and compares the messages, or
 * the failure, that come out. Both tests go through one helper, which makes a new reader for each
 * run, so no half-read frame passes from one case to the next.
 */
#include "net/websocket_frames.hpp"

#include "support/failure_of.hpp"

#include <gtest/gtest.h>

namespace tarn::net {
namespace {

using namespace std::string_literals;
using enum MessageKind;

// The portion must be at least 1, or the loop would never advance. One portion can complete
// several messages, so the reader is drained before it is fed again.
std::vector<Message> read(std::string_view bytes, std::size_t portion) {
    MessageReader reader;
    std::vector<Message> messages;
    for (std::size_t at = 0; at < bytes.size(); at += portion) {
        reader.feed(bytes.substr(at, portion));
        while (auto message = reader.next())
            messages.push_back(std::move(*message));
    }
    return messages;
}

TEST(MessageReader, ReadsEveryKindAndLengthHoweverTheyArrive) {
    // 256 needs the two-byte length 01 00, which would read as 1 in the wrong byte order, and
    // 65,536 is the first length that needs the eight-byte form.
    const std::string medium(256, 'm');
    const std::string large(65'536, 'l');
    // The fragments split a character, and a ping stands between them.
    const auto bytes = "\x81\x00"s + "\x01\x02z\xc3" + "\x89\x01p" + "\x00\x00"s + "\x80\x01\xa9" + "\x82\x01\xff" +
                       "\x81\x7e\x01\x00"s + medium + "\x82\x7f\0\0\0\0\0\x01\0\0"s + large + "\x8a\x00"s +
                       "\x88\x04\x03\xe8ok";
    // The ping comes before the text whose fragments surround it, and the close message keeps its
    // status code, 03 e8 or 1000, in front of the reason.
    const std::vector<Message> messages{{text, ""},     {ping, "p"},     {text, "zé"}, {binary, "\xff"},
                                        {text, medium}, {binary, large}, {pong, ""},   {close, "\x03\xe8ok"}};
    for (const std::size_t portion : {1U, 5U, 100'000U})
        EXPECT_EQ(read(bytes, portion), messages) << portion;
}

TEST(MessageReader, FailsWhenTheServerBreaksTheProtocol) {
    // The rows for overlong messages end with the header, so the length must be judged before the
    // content arrives. In the last row the fragments add up: 1 byte and then 67,108,864.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"\xc1\x00"s, "reserved bits are set"},
        {"\x81\x80", "the server masked a frame"},
        {"\x83\x00"s, "unknown opcode"},
        {"\x8b\x00"s, "unknown opcode"},
        {"\x09\x00"s, "invalid control frame"},
        {"\x89\x7e", "invalid control frame"},
        {"\x80\x00"s, "fragments are out of order"},
        {"\x01\x00\x81\x00"s, "fragments are out of order"},
        {"\x81\x01\xff", "a text is not UTF-8"},
        {"\x88\x01z", "invalid close frame"},
        {"\x88\x03\x03\xe8\xff", "invalid close frame"},
        {"\x82\x7f\xff\xff\xff\xff\xff\xff\xff\xff", "a message is too long"},
        {"\x02\x01z\x80\x7f\0\0\0\0\x04\0\0\0"s, "a message is too long"},
    };
    for (const auto& [bytes, fault] : cases)
        EXPECT_EQ(testing::failure_of([&] { read(bytes, 100); }), "WebSocket protocol error: " + fault);
}

} // namespace
} // namespace tarn::net
