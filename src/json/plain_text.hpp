#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace tarn::json {

/// The first byte that the reader or the writer of a string has to look at: a quotation mark, a backslash, a control
/// character or a byte beyond ASCII. Most of a JSON text is strings, so this tests eight bytes at a time.
inline const char* end_of_plain_text(const char* next, const char* end) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t each_byte = 0x0101010101010101U;

    for (std::uint64_t word = 0; end - next >= 8; next += 8) {
        std::memcpy(&word, next, sizeof word);
        // Each subtraction sets the top bit of a byte that it looks for. A borrow can only mark later bytes wrongly.
        const auto quotes = (word ^ (each_byte * '"')) - each_byte;
        const auto backslashes = (word ^ (each_byte * '\\')) - each_byte;
        const auto controls = word - each_byte * ' ';
        if (const auto found = (quotes | backslashes | controls | word) & (each_byte * 0x80U); found != 0)
            return next + std::countr_zero(found) / 8;
    }
    while (next != end && *next != '"' && *next != '\\' && static_cast<signed char>(*next) >= ' ')
        ++next;
    return next;
}

} // namespace tarn::json
