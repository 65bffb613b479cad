#pragma once

#include "base/failure.hpp"
#include "net/http.hpp"

#include <memory>

namespace tarn::net {

/// The most that an answer's body may hold: far more than the largest answer that a screen needs (a roster of 100,000
/// players, a whole log, an export), and little enough that a server cannot fill the memory.
inline constexpr std::uint64_t largest_body = std::uint64_t{256} * 1024 * 1024;

/// A body past `largest_body`. Its text names the bound, whatever step the request was at.
class BodyTooLarge : public Failure {
public:
    BodyTooLarge();
};

/// One answer as it was on the wire, its chunks joined.
struct RawAnswer {
    std::uint16_t status = 0;
    Headers headers;
    std::string body;
};

/// Reads one HTTP/1 answer from bytes that arrive in any portions, and skips interim answers before it.
/// It does no input or output itself.
class AnswerReader {
public:
    /// The answer to a HEAD, to a CONNECT and to an upgrade ends with its head, whatever that head says.
    enum class Expect : std::uint8_t { body, head_only };

    explicit AnswerReader(Expect expect);
    AnswerReader(AnswerReader&&) noexcept;
    AnswerReader& operator=(AnswerReader&&) noexcept;
    ~AnswerReader();

    /// No bytes mean that the connection has ended. Fails if the bytes are no answer, or end before it does.
    void feed(std::string_view bytes);

    [[nodiscard]] bool has_head() const;
    [[nodiscard]] bool is_complete() const;
    /// Whether another request may follow the complete answer on its connection.
    [[nodiscard]] bool keeps_connection() const;
    /// The bytes that came after the complete answer.
    [[nodiscard]] std::string_view surplus() const { return unread_; }

    RawAnswer take();

private:
    class Parser;

    void parse_unread();

    Expect expect_;
    std::unique_ptr<Parser> parser_;
    std::string unread_;
};

} // namespace tarn::net
