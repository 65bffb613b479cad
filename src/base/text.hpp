#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarn {

/// The UTF-8 text without the Unicode White_Space characters at its ends.
std::string_view trim(std::string_view text);

inline bool is_blank(std::string_view text) {
    return trim(text).empty();
}

/// How much of a text a message quotes: a server's body or value may be far larger than anyone would read.
inline constexpr std::size_t longest_quote = 4096;

/// The text, or when it is longer than `longest_quote`, its start, cut between characters, then "…" and its whole
/// length: `{"items":[…… (209715200 bytes)`.
std::string quote_bounded(std::string_view text);

} // namespace tarn
