#include "base/utf8.hpp"

namespace tarn {
namespace {

/// The size of the well-formed sequence with which the bytes begin, or 0. The ranges are Unicode's table 3-7.
std::size_t sequence_size(std::string_view bytes) {
    const auto within = [&](std::size_t at, unsigned char low, unsigned char high) {
        return at < bytes.size() && static_cast<unsigned char>(bytes[at]) >= low &&
               static_cast<unsigned char>(bytes[at]) <= high;
    };
    if (within(0, 0x00, 0x7f))
        return 1;

    const auto lead = static_cast<unsigned char>(bytes[0]);
    const unsigned char low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    if (!within(0, 0xc2, 0xf4) || !within(1, low, high))
        return 0;

    const std::size_t size = lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    for (std::size_t at = 2; at < size; ++at) {
        if (!within(at, 0x80, 0xbf))
            return 0;
    }
    return size;
}

} // namespace

bool is_valid_utf8(std::string_view bytes) {
    while (const auto size = bytes.empty() ? 0 : sequence_size(bytes))
        bytes.remove_prefix(size);
    return bytes.empty();
}

} // namespace tarn
