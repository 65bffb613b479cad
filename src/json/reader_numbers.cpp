/*
 * Checks a number's grammar first, then converts the text that it covered, trying an integer
 * before a float. The signed, unsigned and float readers all start from `read_number` and narrow
 * its variant, so they share its grammar faults.
 */
#include "json/reader.hpp"

#include "base/failure.hpp"
#include "json/writer.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

namespace tarn::json {
namespace {

bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

// Does not check that the whole text was used, so the text must have passed `skip_number` already.
template <typename Kind>
std::optional<Kind> convert(std::string_view text) {
    Kind number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{})
        return std::nullopt;
    return number;
}

/// For a number that no float can hold: whether it lies too close to zero, as opposed to too far from it.
bool is_tiny(std::string_view text) {
    const auto digits = text.substr(0, text.find_first_of("eE"));
    const auto point = std::min(digits.find('.'), digits.size());
    // Roughly the power of ten of the first nonzero digit: `0.001` gives 1 - 4 = -3, and `123`
    // gives 3 - 0 = 3. A minus sign shifts both offsets alike.
    const auto magnitude = static_cast<double>(point) - static_cast<double>(digits.find_first_of("123456789"));
    if (digits.size() == text.size())
        return magnitude < 0;

    auto exponent_text = text.substr(digits.size() + 1);
    if (exponent_text.starts_with('+'))
        exponent_text.remove_prefix(1);
    const auto exponent = convert<double>(exponent_text);
    // When the exponent itself is too large for a float, its sign decides.
    return exponent ? magnitude + *exponent < 0 : exponent_text.starts_with('-');
}

} // namespace

Number Reader::read_number(std::string_view expected) {
    if (peek() != Token::number)
        fail_type(expected);
    const char* start = next_;
    const bool whole = skip_number();
    const std::string_view text(start, next_);
    const bool negative = text.starts_with('-');

    // A whole number beyond 64 bits is a float, and so is "-0", whose sign no integer can keep.
    if (whole && !negative) {
        if (const auto number = convert<std::uint64_t>(text))
            return *number;
    } else if (whole && text != "-0") {
        if (const auto number = convert<std::int64_t>(text))
            return *number;
    }
    if (const auto number = convert<double>(text))
        return *number;
    // `from_chars` reports too large and too small alike. `1e400` fails here, while `1e-400`
    // becomes zero and keeps its sign.
    if (!is_tiny(text))
        fail_here("number out of range");
    return negative ? -0.0 : 0.0;
}

std::int64_t Reader::read_signed(std::int64_t lowest, std::int64_t highest, std::string_view expected) {
    const auto number = read_number(expected);
    // A number without a minus sign arrives unsigned and is tested against `highest` alone, a
    // negative one against `lowest` alone, so the range has to include zero.
    if (const auto* value = std::get_if<std::uint64_t>(&number);
        value != nullptr && std::cmp_less_equal(*value, highest))
        return static_cast<std::int64_t>(*value);
    if (const auto* value = std::get_if<std::int64_t>(&number); value != nullptr && *value >= lowest)
        return *value;
    fail_number(number, expected);
}

std::uint64_t Reader::read_unsigned(std::uint64_t highest, std::string_view expected) {
    const auto number = read_number(expected);
    if (const auto* value = std::get_if<std::uint64_t>(&number); value != nullptr && *value <= highest)
        return *value;
    fail_number(number, expected);
}

double Reader::read_float() {
    return std::visit([](auto number) { return static_cast<double>(number); }, read_number("f64"));
}

void Reader::fail_number(const Number& found, std::string_view expected) const {
    // A float is the wrong type even if it is `3.0` or a whole number beyond 64 bits. An integer
    // out of range is a wrong value.
    const auto* fault = std::holds_alternative<double>(found) ? "type" : "value";
    fail_here(fmt::format("invalid {}: {}, expected {}", fault, describe(found), expected));
}

std::string Reader::describe(const Number& number) {
    Writer digits;
    std::visit([&](auto value) { digits.write_number(value); }, number);
    return fmt::format("{} `{}`", std::holds_alternative<double>(number) ? "floating point" : "integer", digits.take());
}

bool Reader::skip_number() {
    accept('-');
    // A leading zero must be the whole part's only digit: `0.5` passes, `01` fails.
    if (!accept('0'))
        skip_digits();
    else if (next_ != end_ && is_digit(*next_))
        fail_ahead("invalid number");

    const char* end_of_whole_part = next_;
    if (accept('.'))
        skip_digits();
    if (accept('e') || accept('E')) {
        if (!accept('+'))
            accept('-');
        skip_digits();
    }
    // Goes by spelling, not value: `1e3` is not whole and becomes a float.
    return next_ == end_of_whole_part;
}

// Demands at least one digit, which is what rejects `-`, `1.` and `1e`.
void Reader::skip_digits() {
    if (next_ == end_)
        fail_here("EOF while parsing a value");
    if (!is_digit(*next_))
        fail_ahead("invalid number");
    next_ = std::find_if_not(next_, end_, is_digit);
}

} // namespace tarn::json
