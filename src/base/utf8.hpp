#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarn {

inline constexpr std::string_view replacement_character = "\ufffd";

/// One character's bytes or, when they are not valid, the bytes that one replacement character stands for.
struct Utf8Sequence {
    std::size_t size;
    bool valid;
};

/// The sequence at the start of `bytes`, which must not be empty.
Utf8Sequence first_utf8_sequence(std::string_view bytes);

bool is_valid_utf8(std::string_view bytes);

/// The bytes with U+FFFD in place of every sequence that is not UTF-8.
std::string to_valid_utf8(std::string bytes);

/// `character` must be a Unicode scalar value.
void append_utf8(std::string& text, char32_t character);

} // namespace tarn
