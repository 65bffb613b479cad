#pragma once

#include <string_view>

namespace tarn {

/// Whether the bytes are well-formed UTF-8: no overlong form, no surrogate, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view bytes);

} // namespace tarn
