#pragma once

// The protocols' own character rules. Those of <cctype> follow the user's locale, which a URL or a header must not.

#include <algorithm>
#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarn::net {

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char to_ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char to_ascii_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool is_letter(char c) {
    return to_ascii_lower(c) >= 'a' && to_ascii_lower(c) <= 'z';
}

constexpr bool is_alphanumeric_or(char c, std::string_view others) {
    return is_letter(c) || is_digit(c) || others.find(c) != std::string_view::npos;
}

constexpr bool is_ascii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

constexpr bool is_control(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

inline std::string to_ascii_lower(std::string_view text) {
    std::string lower(text);
    for (auto& c : lower)
        c = to_ascii_lower(c);
    return lower;
}

inline std::string to_ascii_upper(std::string_view text) {
    std::string upper(text);
    for (auto& c : upper)
        c = to_ascii_upper(c);
    return upper;
}

inline bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return to_ascii_lower(x) == to_ascii_lower(y); });
}

/// None unless the whole text is digits and the number fits.
template <std::unsigned_integral Number>
std::optional<Number> parse_unsigned(std::string_view text, int base = 10) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

/// The parts between the separators, empty ones included: never fewer than one.
inline std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

} // namespace tarn::net
