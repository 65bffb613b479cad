#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarn::json {

enum class Layout {
    /// No white space at all.
    compact,
    /// One member or element on a line, indented by two blanks a level.
    pretty,
};

/// Appends values to one growing JSON text. It cannot fail, and what it writes is always valid UTF-8.
class Writer {
public:
    explicit Writer(Layout layout = Layout::compact) : layout_(layout) {}

    void write_null();
    void write_boolean(bool flag);
    void write_number(std::uint64_t number);
    void write_number(std::int64_t number);
    /// The shortest digits that read back as the same float, and never like an integer. Not finite: null.
    void write_number(double number);
    /// Bytes that are not UTF-8 become U+FFFD.
    void write_string(std::string_view text);
    /// A value that is JSON already.
    void write_raw(std::string_view json);
    /// A value that is valid JSON already, laid out anew as this writer lays out its own values.
    void write_json(std::string_view json);

    void open_array() { open('['); }
    void begin_element();
    void close_array() { close(']'); }

    void open_object() { open('{'); }
    void begin_member(std::string_view key);
    /// `begin_member` for a key that needs no escape.
    void begin_field(std::string_view identifier);
    void close_object() { close('}'); }

    [[nodiscard]] std::size_t size() const { return size_; }
    /// What has been written from `start` on, until the next change.
    [[nodiscard]] std::string_view written_since(std::size_t start) const {
        return {buffer_.data() + start, size_ - start};
    }
    /// Drops what has been written from `start` on, for a caller that writes it again in another order.
    void drop_since(std::size_t start) { size_ = start; }
    /// Makes room for what is likely to follow. Room that stays unused is never touched, and so costs no memory.
    void forecast(std::size_t more_bytes);

    /// Hands over the text, without a copy, and leaves the writer empty.
    std::string take();

private:
    void open(char bracket);
    void close(char bracket);
    void break_line();
    void forecast_long(std::size_t more_bytes);
    void put_escaped(char character);
    void put(char character);
    void put(std::string_view bytes);
    /// Counts `size` more bytes as written, and returns where they go.
    char* extend(std::size_t size);
    void grow();

    /// Its first `size_` bytes are the text. Appending to the string itself would cost a call for every comma.
    std::string buffer_;
    std::size_t size_ = 0;
    Layout layout_;
    std::size_t level_ = 0;
    /// True while the innermost array or object is still empty.
    bool just_opened_ = false;
};

} // namespace tarn::json
