/*
 * Appends JSON text to `buffer_`, which is kept longer than the text; `size_` is where the text
 * ends. Bytes get in through `extend`, which makes room and moves that end. Commas and line breaks
 * hang on `just_opened_`: opening a bracket sets it, and the next element or the closing bracket
 * clears it. A caller therefore begins each element or member before writing its value, and calls
 * `take` at the end.
 */
#include "json/writer.hpp"

#include "base/utf8.hpp"
#include "json/plain_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace tarn::json {
namespace {

constexpr std::size_t least_headroom = 128;
constexpr std::size_t most_headroom = 16 << 10;
constexpr std::size_t largest_forecast = 256 << 20;
constexpr std::size_t blanks_per_level = 2;

/// Room for any 64-bit number in the forms written here.
using Digits = std::array<char, 32>;

template <typename... Arguments>
std::string_view print(Digits& digits, Arguments... arguments) {
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), arguments...).ptr};
}

} // namespace

// Returns where the caller must write `size` bytes. The pointer holds until the next call, which
// may move the buffer.
inline char* Writer::extend(std::size_t size) {
    const auto start = std::exchange(size_, size_ + size);
    if (size_ > buffer_.size()) [[unlikely]]
        grow();
    return buffer_.data() + start;
}

// `size_` already counts the bytes asked for: at 100 the buffer becomes 228 long, at 5000 it
// becomes 10000.
[[gnu::noinline]] void Writer::grow() {
    // Sizing a string clears its bytes, so it stays only a little ahead of the text; its capacity still doubles.
    buffer_.resize(size_ + std::clamp(size_, least_headroom, most_headroom));
}

inline void Writer::put(char character) {
    *extend(1) = character;
}

// The bytes must not lie in `buffer_` itself, since making room may move it.
inline void Writer::put(std::string_view bytes) {
    std::ranges::copy(bytes, extend(bytes.size()));
}

void Writer::write_null() {
    put("null");
}

void Writer::write_boolean(bool flag) {
    if (flag)
        put("true");
    else
        put("false");
}

void Writer::write_number(std::uint64_t number) {
    Digits digits;
    put(print(digits, number));
}

void Writer::write_number(std::int64_t number) {
    Digits digits;
    put(print(digits, number));
}

void Writer::write_number(double number) {
    if (!std::isfinite(number)) {
        write_null();
        return;
    }
    Digits digits;
    if (const auto size = std::abs(number); size == 0 || (size >= 1e-5 && size < 1e16)) {
        const auto plain = print(digits, number, std::chars_format::fixed);
        put(plain);
        // A whole number such as 3 prints as `3`; the added `.0` keeps it from reading back as an
        // integer.
        if (plain.find('.') == std::string_view::npos)
            put(".0");
        return;
    }
    // to_chars pads the exponent to two digits.
    const auto scientific = print(digits, number, std::chars_format::scientific);
    // For `1e-07` this is 3: `1e-` is put first, then the digits from the first that is not zero,
    // giving `1e-7`. There is one, as numbers with exponent zero were written above.
    const auto exponent = scientific.find('e') + 2;
    put(scientific.substr(0, exponent));
    put(scientific.substr(scientific.find_first_not_of('0', exponent)));
}

void Writer::write_string(std::string_view text) {
    forecast_long(text.size());
    put('"');
    const char* const end = text.data() + text.size();
    const char* unwritten = text.data();
    // Text from `unwritten` on is put in one piece, once something must be replaced or the text
    // ends. Valid sequences of several bytes just extend that piece.
    for (const char* next = end_of_plain_text(unwritten, end); next != end; next = end_of_plain_text(next, end)) {
        const auto sequence = first_utf8_sequence({next, end});
        if (sequence.valid && sequence.size > 1) {
            next += sequence.size;
            continue;
        }
        put({unwritten, next});
        if (sequence.valid)
            put_escaped(*next);
        else
            put(replacement_character);
        unwritten = next += sequence.size;
    }
    put({unwritten, end});
    put('"');
}

void Writer::write_raw(std::string_view json) {
    forecast_long(json.size());
    put(json);
}

namespace {

/// Where the string that opens at `start` ends, after its closing quotation mark.
std::size_t end_of_string(std::string_view json, std::size_t start) {
    // A backslash also skips the character after it, so the inner quotation mark of `"a\"b"` does
    // not end the string.
    for (auto index = start + 1; index < json.size(); ++index) {
        if (json[index] == '\\')
            ++index;
        else if (json[index] == '"')
            return index + 1;
    }
    return json.size();
}

} // namespace

void Writer::write_json(std::string_view json) {
    // Only the white space between tokens changes, so that every value reads back as it was. No recursion: the value
    // may nest as deeply as the reader let it.
    bool first_element = false;
    for (std::size_t index = 0; index < json.size(); ++index) {
        const char character = json[index];
        if (character == ' ' || character == '\t' || character == '\n' || character == '\r')
            continue;
        // No comma announces a first element, so it is begun here. In `[]` nothing is begun,
        // `just_opened_` stays set, and `close` adds no line break.
        if (std::exchange(first_element, false) && character != ']' && character != '}')
            begin_element();
        switch (character) {
        case '[':
        case '{':
            open(character);
            first_element = true;
            break;
        case ']':
        case '}':
            close(character);
            break;
        case ',':
            begin_element();
            break;
        case ':':
            put(layout_ == Layout::pretty ? ": " : ":");
            break;
        case '"': {
            const auto end = end_of_string(json, index);
            put(json.substr(index, end - index));
            // The loop's own step then moves on to the character after the string.
            index = end - 1;
            break;
        }
        default:
            put(character);
        }
    }
}

void Writer::begin_element() {
    if (!std::exchange(just_opened_, false))
        put(',');
    if (layout_ == Layout::pretty)
        break_line();
}

void Writer::begin_member(std::string_view key) {
    begin_element();
    write_string(key);
    put(':');
    if (layout_ == Layout::pretty)
        put(' ');
}

// The identifier is written as it stands, so it must hold nothing that needs an escape.
void Writer::begin_field(std::string_view identifier) {
    begin_element();
    put('"');
    put(identifier);
    put("\":");
    if (layout_ == Layout::pretty)
        put(' ');
}

// Reserves capacity without changing the text. The cap bounds what one forecast adds; beyond it
// the buffer grows as usual.
void Writer::forecast(std::size_t more_bytes) {
    // With a margin: falling short by one byte would copy everything.
    buffer_.reserve(size_ + std::min(more_bytes + more_bytes / 4, largest_forecast) + most_headroom);
}

void Writer::forecast_long(std::size_t more_bytes) {
    // Doubling would hold the text twice while it moves, and a long value is the bulk of what is written.
    if (more_bytes > most_headroom)
        forecast(more_bytes);
}

// Cuts off the spare bytes after the text and leaves the buffer empty. The nesting level is not
// reset, so brackets should be closed by then.
std::string Writer::take() {
    buffer_.resize(std::exchange(size_, 0));
    return std::exchange(buffer_, {});
}

void Writer::open(char bracket) {
    put(bracket);
    ++level_;
    just_opened_ = true;
}

void Writer::close(char bracket) {
    --level_;
    // The flag is cleared in either layout: in `[[],1]` the inner bracket's closing must not leave
    // it set, or the 1 would get no comma.
    if (!std::exchange(just_opened_, false) && layout_ == Layout::pretty)
        break_line();
    put(bracket);
}

void Writer::break_line() {
    put('\n');
    std::fill_n(extend(level_ * blanks_per_level), level_ * blanks_per_level, ' ');
}

void Writer::put_escaped(char character) {
    constexpr std::string_view characters = "\"\\\b\t\n\f\r";
    constexpr std::string_view letters = "\"\\btnfr";
    constexpr std::string_view hex_digits = "0123456789abcdef";

    put('\\');
    // The two lists run in parallel: a backspace is at index 2 in the first, and `b` at index 2 in
    // the second.
    if (const auto index = characters.find(character); index != std::string_view::npos) {
        put(letters[index]);
        return;
    }
    const auto code = static_cast<unsigned char>(character);
    put("u00");
    put(hex_digits[code / 16U]);
    put(hex_digits[code % 16U]);
}

} // namespace tarn::json
