// Beast 1.81 asserts that the last chunk arrives with at least five of its bytes, which a server need not do and the
// parser does not need. This can go with a Beast that no longer asserts it.
#define BOOST_DISABLE_ASSERTS

#include "net/answer_reader.hpp"

#include "base/failure.hpp"

#include <boost/beast/http/basic_parser.hpp>

namespace tarn::net {
namespace http = boost::beast::http;
using boost::beast::error_code;
using boost::beast::string_view;

namespace {

constexpr std::uint32_t head_size_limit = 512 * 1024;
// A declared length is the server's claim. Beyond this, memory grows only with what really arrives.
constexpr std::uint64_t largest_reservation = std::uint64_t{64} * 1024 * 1024;

[[noreturn]] void fail_with(error_code error) {
    if (error == http::error::body_limit)
        throw BodyTooLarge();
    fail("invalid HTTP answer: {}", error.message());
}

} // namespace

BodyTooLarge::BodyTooLarge()
    : Failure(fmt::format("error decoding response body: the answer is larger than the client's limit of {} MB",
                          largest_body / (1024 * 1024))) {}

class AnswerReader::Parser final : public http::basic_parser<false> {
public:
    explicit Parser(Expect expect) {
        header_limit(head_size_limit);
        body_limit(largest_body);
        skip(expect == Expect::head_only);
        eager(true);
    }

    [[nodiscard]] bool is_interim() const { return answer.status / 100 == 1 && answer.status != 101; }

    RawAnswer answer;
    bool has_head = false;

private:
    void on_response_impl(int status, string_view /*reason*/, int /*version*/, error_code& /*error*/) override {
        answer.status = static_cast<std::uint16_t>(status);
    }
    void on_field_impl(http::field /*field*/, string_view name, string_view value, error_code& /*error*/) override {
        if (!has_head) // Trailers come this way too.
            answer.headers.push_back({.name = name, .value = value});
    }
    void on_header_impl(error_code& /*error*/) override { has_head = true; }
    void on_body_init_impl(const boost::optional<std::uint64_t>& length, error_code& /*error*/) override {
        answer.body.reserve(std::min(length.value_or(0), largest_reservation));
    }
    std::size_t on_body_impl(string_view bytes, error_code& /*error*/) override {
        answer.body.append(bytes.data(), bytes.size());
        return bytes.size();
    }
    std::size_t on_chunk_body_impl(std::uint64_t /*remaining*/, string_view bytes, error_code& error) override {
        return on_body_impl(bytes, error);
    }

    void on_request_impl(http::verb /*verb*/, string_view /*method*/, string_view /*target*/, int /*version*/,
                         error_code& /*error*/) override {}
    void on_chunk_header_impl(std::uint64_t /*size*/, string_view /*extensions*/, error_code& /*error*/) override {}
    void on_finish_impl(error_code& /*error*/) override {}
};

AnswerReader::AnswerReader(Expect expect) : expect_(expect), parser_(std::make_unique<Parser>(expect)) {}
AnswerReader::AnswerReader(AnswerReader&&) noexcept = default;
AnswerReader& AnswerReader::operator=(AnswerReader&&) noexcept = default;
AnswerReader::~AnswerReader() = default;

void AnswerReader::feed(std::string_view bytes) {
    if (!bytes.empty()) {
        unread_ += bytes;
        parse_unread();
        return;
    }
    error_code error = http::error::end_of_stream;
    if (has_head()) {
        error.clear();
        parser_->put_eof(error);
    }
    if (error)
        fail_with(error);
}

void AnswerReader::parse_unread() {
    std::string_view rest = unread_;
    while (!rest.empty() && !is_complete()) {
        error_code error;
        rest.remove_prefix(parser_->put(boost::asio::const_buffer(rest.data(), rest.size()), error));
        // Once the head is in, what the parser leaves unread is a chunk's line or the trailers, which the body's
        // bound does not cover: the head's bound holds for them.
        if (error == http::error::need_more && has_head() && rest.size() > head_size_limit)
            fail_with(http::error::header_limit);
        if (error == http::error::need_more)
            break;
        if (error)
            fail_with(error);
        if (is_complete() && parser_->is_interim())
            parser_ = std::make_unique<Parser>(expect_);
    }
    unread_.erase(0, unread_.size() - rest.size());
}

bool AnswerReader::has_head() const {
    return parser_->has_head;
}

bool AnswerReader::is_complete() const {
    return parser_->is_done();
}

bool AnswerReader::keeps_connection() const {
    return parser_->keep_alive() && unread_.empty();
}

RawAnswer AnswerReader::take() {
    return std::move(parser_->answer);
}

} // namespace tarn::net
