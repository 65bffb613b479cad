#pragma once

#include <string_view>

namespace tarn {

/// The UTF-8 text without the Unicode White_Space characters at its ends.
std::string_view trim(std::string_view text);

inline bool is_blank(std::string_view text) {
    return trim(text).empty();
}

} // namespace tarn
