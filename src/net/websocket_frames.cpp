/*
 * Turns a server's byte stream into whole messages, and builds the masked control frames that go
 * back. Arriving bytes gather in one buffer, and a frame is cut from its front once all of it is
 * there; it then yields a control message at once or adds to the data message under way. After
 * each `feed`, `next` is to be called until it gives nothing. A frame's payload is a view into the
 * buffer, so `join` copies it before a later `feed` can move the bytes.
 */
#include "net/websocket_frames.hpp"

#include "base/failure.hpp"
#include "base/utf8.hpp"

namespace tarn::net {
namespace {

constexpr unsigned final_bit = 0x80;
constexpr unsigned reserved_bits = 0x70;
constexpr unsigned opcode_bits = 0x0f;
constexpr unsigned control_bit = 0x08;
constexpr unsigned continuation = 0x0;
constexpr unsigned masked_bit = 0x80;
// The values of the length byte that say that the length follows in two bytes, or in eight.
constexpr unsigned length_in_two_bytes = 126;
constexpr unsigned length_in_eight_bytes = 127;

constexpr std::uint64_t largest_message = std::uint64_t{64} * 1024 * 1024;

void require(bool holds, std::string_view otherwise) {
    if (!holds)
        fail("WebSocket protocol error: {}", otherwise);
}

// The cast to unsigned char keeps a byte above 0x7f from being widened as a negative number. The
// bytes 0x01 0x00 give 256.
std::uint64_t read_big_endian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (const char byte : bytes)
        number = number << 8U | static_cast<unsigned char>(byte);
    return number;
}

MessageKind kind_of(unsigned opcode) {
    const auto kind = static_cast<MessageKind>(opcode);
    using enum MessageKind;
    require(kind == text || kind == binary || kind == close || kind == ping || kind == pong, "unknown opcode");
    return kind;
}

// Runs on whole messages only, as one character may be split between two text fragments. A close
// body is empty or starts with a two-byte status code, so a single byte is refused.
Message checked(Message message) {
    if (message.kind == MessageKind::text)
        require(is_valid_utf8(message.payload), "a text is not UTF-8");
    if (message.kind == MessageKind::close)
        require(message.payload.size() != 1 && is_valid_utf8(message.close_reason()), "invalid close frame");
    return message;
}

} // namespace

struct MessageReader::Frame {
    bool is_final;
    unsigned opcode;
    std::string_view payload;
};

void MessageReader::feed(std::string_view bytes) {
    buffer_.erase(0, consumed_);
    consumed_ = 0;
    buffer_ += bytes;
}

std::optional<Message> MessageReader::next() {
    while (const auto frame = next_frame()) {
        if (auto message = join(*frame))
            return checked(std::move(*message));
    }
    return std::nullopt;
}

std::optional<MessageReader::Frame> MessageReader::next_frame() {
    const auto bytes = std::string_view(buffer_).substr(consumed_);
    if (bytes.size() < 2)
        return std::nullopt;
    const unsigned flags = static_cast<unsigned char>(bytes[0]);
    const unsigned length_byte = static_cast<unsigned char>(bytes[1]);
    const bool is_final = (flags & final_bit) != 0;
    require((flags & reserved_bits) == 0, "reserved bits are set");
    require((length_byte & masked_bit) == 0, "the server masked a frame");
    require((flags & control_bit) == 0 || (is_final && length_byte < length_in_two_bytes), "invalid control frame");

    std::size_t head_size = 2;
    std::uint64_t length = length_byte;
    if (length_byte >= length_in_two_bytes) {
        head_size += length_byte == length_in_eight_bytes ? 8 : 2;
        if (bytes.size() < head_size)
            return std::nullopt;
        length = read_big_endian(bytes.substr(2, head_size - 2));
    }
    // Checked before the payload has arrived, so an oversized frame fails without being gathered.
    // The subtraction cannot wrap, as the same check held for each fragment already joined.
    require(length <= largest_message - (unfinished_ ? unfinished_->payload.size() : 0), "a message is too long");
    if (bytes.size() - head_size < length)
        return std::nullopt;

    // Moves only past a whole frame; until then each call parses the same head again.
    consumed_ += head_size + length;
    return Frame{.is_final = is_final, .opcode = flags & opcode_bits, .payload = bytes.substr(head_size, length)};
}

std::optional<Message> MessageReader::join(const Frame& frame) {
    // A control frame may stand between the fragments of a message.
    if ((frame.opcode & control_bit) != 0)
        return Message{.kind = kind_of(frame.opcode), .payload = std::string(frame.payload)};

    require((frame.opcode == continuation) == unfinished_.has_value(), "fragments are out of order");
    if (!unfinished_)
        unfinished_ = Message{.kind = kind_of(frame.opcode)};
    unfinished_->payload += frame.payload;
    // The last fragment hands the message over and empties `unfinished_`, so the next data frame
    // has to begin a new message.
    return frame.is_final ? std::exchange(unfinished_, std::nullopt) : std::nullopt;
}

// The length shares its byte with the mask bit, so a payload over 125 bytes would not fit this
// form, and the mask must hold four bytes. An empty close gives 0x88, 0x80 and the mask: six
// bytes.
std::string write_control_frame(MessageKind kind, std::string_view payload, std::string_view four_byte_mask) {
    std::string frame{static_cast<char>(final_bit | static_cast<unsigned>(kind)),
                      static_cast<char>(masked_bit | payload.size())};
    frame += four_byte_mask;
    for (std::size_t index = 0; index < payload.size(); ++index)
        frame += static_cast<char>(payload[index] ^ four_byte_mask[index % 4]);
    return frame;
}

} // namespace tarn::net
