/*
 * Decodes a JSON string or passes over it, from its opening quotation mark to just after the
 * closing one. Both loops jump over a run of plain text and then take the character that ended it,
 * and a backslash hands over to the escape methods. The methods share the position `next_`, and
 * rely on the `fail_` calls not returning.
 */
#include "json/reader.hpp"

#include "base/utf8.hpp"
#include "json/plain_text.hpp"

#include <charconv>

namespace tarn::json {
namespace {

constexpr char32_t first_leading_surrogate = 0xd800;
constexpr char32_t first_trailing_surrogate = 0xdc00;
constexpr char32_t last_surrogate = 0xdfff;

constexpr std::string_view unfinished_string = "EOF while parsing a string";

} // namespace

// With escapes, the result is a view of `unescaped_`, which the next call clears: use or copy it
// before then.
std::string_view Reader::take_string() {
    // A string without escapes is never copied: it is a view of the text.
    const char* uncopied = ++next_;
    unescaped_.clear();
    while (true) {
        next_ = end_of_plain_text(next_, end_);
        const char* stop = next_;
        const char character = take_string_character();
        // The buffer is empty only when no escape was met, since each adds at least one byte.
        if (character == '"')
            return unescaped_.empty() ? std::string_view(uncopied, stop) : unescaped_.append(uncopied, stop);
        if (character == '\\') {
            unescaped_.append(uncopied, stop);
            const auto unit = take_escape();
            const bool surrogate = unit >= first_leading_surrogate && unit <= last_surrogate;
            append_utf8(unescaped_, surrogate ? complete_surrogate_pair(unit) : unit);
            uncopied = next_;
        } else if (const auto sequence = first_utf8_sequence({stop, end_}); sequence.valid) {
            next_ = stop + sequence.size;
        } else {
            fail_here("invalid unicode code point");
        }
    }
}

// Surrogates are not paired here and UTF-8 is not checked, so this passes over some strings that
// `take_string` refuses.
void Reader::skip_string() {
    ++next_;
    while (true) {
        next_ = end_of_plain_text(next_, end_);
        const char character = take_string_character();
        if (character == '"')
            return;
        if (character == '\\')
            take_escape();
    }
}

char Reader::take_string_character() {
    if (next_ == end_)
        fail_here(unfinished_string);
    // Unsigned, since where `char` is signed a byte from 0x80 up would compare as negative.
    if (static_cast<unsigned char>(*next_) < ' ')
        fail_ahead("control character (\\u0000-\\u001F) found while parsing a string");
    return *next_++;
}

char32_t Reader::take_escape() {
    if (next_ == end_)
        fail_here(unfinished_string);
    switch (const char letter = *next_++) {
    case '"':
    case '\\':
    case '/':
        return static_cast<char32_t>(letter);
    case 'b':
        return U'\b';
    case 'f':
        return U'\f';
    case 'n':
        return U'\n';
    case 'r':
        return U'\r';
    case 't':
        return U'\t';
    case 'u':
        return take_hex_unit();
    default:
        fail_here("invalid escape");
    }
}

char32_t Reader::take_hex_unit() {
    if (end_ - next_ < 4)
        fail_at(end_, unfinished_string);
    const char* digits = next_;
    next_ += 4;
    std::uint16_t unit = 0;
    // Four digits cannot overflow 16 bits, so stopping early is the one failure: `12g4` stops at
    // `g`.
    if (std::from_chars(digits, next_, unit, 16).ptr != next_)
        fail_here("invalid escape");
    return unit;
}

char32_t Reader::complete_surrogate_pair(char32_t leading) {
    constexpr std::string_view unpaired = "lone surrogate in hex escape";
    if (leading >= first_trailing_surrogate)
        fail_here(unpaired);
    if (!accept('\\') || !accept('u'))
        fail_here(next_ == end_ ? unfinished_string : unpaired);
    const auto trailing = take_hex_unit();
    if (trailing < first_trailing_surrogate || trailing > last_surrogate)
        fail_here(unpaired);
    return 0x10000U + ((leading - first_leading_surrogate) << 10U) + (trailing - first_trailing_surrogate);
}

} // namespace tarn::json
