/*
 * Percent-encodes and decodes text byte by byte. Both encoders share one loop and differ only in
 * the test that picks the bytes to escape.
 */
#include "net/percent_encoding.hpp"

#include "net/ascii.hpp"

#include <fmt/core.h>

namespace tarn::net {
namespace {

template <typename Predicate>
std::string encode_where(std::string_view text, Predicate needs_encoding) {
    std::string encoded;
    for (const char c : text) {
        // The cast keeps a byte such as 0xE9 from being formatted as a negative number where
        // `char` is signed.
        if (needs_encoding(c))
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            encoded += c;
    }
    return encoded;
}

} // namespace

std::string percent_encode(std::string_view text, std::string_view reserved) {
    return encode_where(
        text, [&](char c) { return is_control(c) || !is_ascii(c) || reserved.find(c) != std::string_view::npos; });
}

std::string percent_encode_all_but(std::string_view text, std::string_view kept) {
    return encode_where(text, [&](char c) { return !is_alphanumeric_or(c, kept); });
}

std::string percent_decode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const bool is_escape = text.front() == '%' && text.size() >= 3;
        const auto byte = is_escape ? parse_unsigned<unsigned char>(text.substr(1, 2), 16) : std::nullopt;
        decoded += byte ? static_cast<char>(*byte) : text.front();
        // A bad escape gives up only its "%", and the rest is read afresh. Output is never read
        // again, so "%2541" becomes "%41", not "A".
        text.remove_prefix(byte ? 3 : 1);
    }
    return decoded;
}

} // namespace tarn::net
