/*
 * Walks the directory of an ICO file and converts the 32-bit bitmaps it finds to RGBA with the top
 * row first. Numbers past the end read as zero, so only the pixels need a bounds check of their
 * own.
 */
#include "platform/icon.hpp"

#include <cstddef>

namespace tarn::platform {
namespace {

constexpr std::size_t file_header_size = 6;
constexpr std::size_t entry_size = 16;
constexpr std::size_t bitmap_header_size = 40;

/// Little-endian. Bytes beyond the end count as zero.
std::size_t number_at(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::size_t number = 0;
    for (std::size_t index = 0; index < size && offset + index < bytes.size(); ++index)
        number |= std::size_t{static_cast<std::uint8_t>(bytes[offset + index])} << (8 * index);
    return number;
}

/// A bitmap has its bottom row first, and its pixels as blue, green, red, alpha.
std::vector<std::uint8_t> to_rgba(std::string_view pixels, std::size_t side) {
    std::vector<std::uint8_t> rgba;
    for (auto row = side; row-- > 0;) {
        for (std::size_t column = 0; column < side; ++column) {
            // With a side of 2, the output starts with row 1, column 0, which is at byte 8 of the
            // input, and so takes its red from byte 10.
            for (const auto channel : {2U, 1U, 0U, 3U})
                rgba.push_back(static_cast<std::uint8_t>(pixels[(row * side + column) * 4 + channel]));
        }
    }
    return rgba;
}

} // namespace

std::vector<IconImage> read_icon_images(std::string_view ico) {
    std::vector<IconImage> images;
    for (std::size_t index = 0; index < number_at(ico, 4, 2); ++index) {
        const auto entry = file_header_size + index * entry_size;
        const auto side = number_at(ico, entry, 1);
        const auto header = number_at(ico, entry + 12, 4);
        const auto pixels = header + bitmap_header_size;

        const bool is_bitmap = number_at(ico, header, 4) == bitmap_header_size && number_at(ico, header + 14, 2) == 32;
        // `to_rgba` reads side * side * 4 bytes unchecked, so all of them must lie within the
        // file. An entry whose width byte is 0 is skipped.
        if (is_bitmap && side > 0 && pixels + side * side * 4 <= ico.size())
            images.push_back({static_cast<int>(side), to_rgba(ico.substr(pixels), side)});
    }
    return images;
}

} // namespace tarn::platform
