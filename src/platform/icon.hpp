#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tarn::platform {

struct IconImage {
    /// The width and the height.
    int side;
    /// Top row first.
    std::vector<std::uint8_t> rgba;
};

/// The square 32-bit bitmaps of an ICO file, in its order. Images of other kinds, such as PNG, are left out.
std::vector<IconImage> read_icon_images(std::string_view ico);

} // namespace tarn::platform
