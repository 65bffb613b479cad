/*
 * Trims and shortens UTF-8 text by comparing bytes, without decoding it into characters.
 */
#include "base/text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace tarn {
namespace {

constexpr auto white_space = std::to_array<std::string_view>(
    {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00a0", "\u1680",
     "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
     "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"});

// Gives the byte length of the entry that matches, or 0 for none. No entry is empty, so 0 can only
// mean no match and ends the loops in `trim`.
template <typename Predicate>
std::size_t size_of_white_space(Predicate matches) {
    const auto* found = std::ranges::find_if(white_space, matches);
    return found == white_space.end() ? 0 : found->size();
}

} // namespace

std::string_view trim(std::string_view text) {
    while (const auto size = size_of_white_space([&](auto space) { return text.starts_with(space); }))
        text.remove_prefix(size);
    while (const auto size = size_of_white_space([&](auto space) { return text.ends_with(space); }))
        text.remove_suffix(size);
    return text;
}

std::string quote_bounded(std::string_view text) {
    if (text.size() <= longest_quote)
        return std::string(text);
    // The text is longer than the bound here, so `text[cut]` exists. If a three-byte character
    // starts at 4094, bytes 4096 and 4095 are continuations and the cut moves back to 4094.
    auto cut = longest_quote;
    // Back to the first byte of a character that the bound splits.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0U) == 0x80U)
        --cut;
    return fmt::format("{}… ({} bytes)", text.substr(0, cut), text.size());
}

} // namespace tarn
