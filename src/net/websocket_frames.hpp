#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarn::net {

/// The values are the opcodes of RFC 6455.
enum class MessageKind : std::uint8_t { text = 0x1, binary = 0x2, close = 0x8, ping = 0x9, pong = 0xa };

struct Message {
    MessageKind kind = MessageKind::text;
    std::string payload;

    /// What follows the status code of a close message.
    [[nodiscard]] std::string close_reason() const { return payload.size() > 2 ? payload.substr(2) : ""; }

    bool operator==(const Message&) const = default;
};

/// Reads a server's messages from bytes that arrive in any portions. It does no input or output itself.
class MessageReader {
public:
    void feed(std::string_view bytes);

    /// The next whole message, if one has arrived. A text and a close reason are valid UTF-8. Fails if the server
    /// breaks the protocol.
    std::optional<Message> next();

private:
    struct Frame;

    std::optional<Frame> next_frame();
    std::optional<Message> join(const Frame& frame);

    std::string buffer_;
    std::size_t consumed_ = 0;
    std::optional<Message> unfinished_;
};

/// A close, ping or pong as a client sends it: one masked frame of at most 125 bytes of payload.
std::string write_control_frame(MessageKind kind, std::string_view payload, std::string_view four_byte_mask);

} // namespace tarn::net
