/*
 * Checks, repairs and writes UTF-8. `first_utf8_sequence` decides what is valid and how many bytes
 * one replacement character covers; the check and the repair both reach it through
 * `size_of_valid_prefix`, which skips runs of ASCII quickly.
 */
#include "base/utf8.hpp"

#include <cstdint>
#include <cstring>

namespace tarn {
namespace {

std::size_t size_of_valid_prefix(std::string_view bytes) {
    std::size_t size = 0;
    while (size < bytes.size()) {
        if (std::uint64_t word = 0; bytes.size() - size >= sizeof word) {
            // Copied because the position may not be aligned for a 64-bit read. The mask tests the
            // top bit of all eight bytes, so byte order does not matter.
            std::memcpy(&word, bytes.data() + size, sizeof word);
            if ((word & 0x8080808080808080U) == 0) {
                size += sizeof word;
                continue;
            }
        }
        const auto sequence = first_utf8_sequence(bytes.substr(size));
        if (!sequence.valid)
            break;
        size += sequence.size;
    }
    return size;
}

} // namespace

Utf8Sequence first_utf8_sequence(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    if (lead < 0x80)
        return {.size = 1, .valid = true};
    // Rules out continuation bytes, the leads 0xc0 and 0xc1 that only begin overlong forms, and
    // leads beyond U+10FFFF.
    if (lead < 0xc2 || lead > 0xf4)
        return {.size = 1, .valid = false};

    // The range of the second byte rules out overlong forms, surrogates and everything beyond U+10FFFF.
    unsigned lowest = 0x80;
    unsigned highest = 0xbf;
    if (lead == 0xe0)
        lowest = 0xa0;
    else if (lead == 0xed)
        highest = 0x9f;
    else if (lead == 0xf0)
        lowest = 0x90;
    else if (lead == 0xf4)
        highest = 0x8f;

    const std::size_t size = 2U + (lead >= 0xe0 ? 1U : 0U) + (lead >= 0xf0 ? 1U : 0U);
    for (std::size_t index = 1; index < size; ++index) {
        // A missing byte counts as 0, which is below every range. Thus 0xe2 0x82 at the end of the
        // input is one invalid sequence of size 2.
        const unsigned byte = index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0U;
        if (byte < lowest || byte > highest)
            return {.size = index, .valid = false};
        // Only the second byte has a narrowed range; later ones may be any continuation byte.
        lowest = 0x80;
        highest = 0xbf;
    }
    return {.size = size, .valid = true};
}

bool is_valid_utf8(std::string_view bytes) {
    return size_of_valid_prefix(bytes) == bytes.size();
}

std::string to_valid_utf8(std::string bytes) {
    auto valid = size_of_valid_prefix(bytes);
    if (valid == bytes.size())
        return bytes;

    std::string text;
    std::string_view rest = bytes;
    // For "a", 0xff, "b", the first pass writes "a" and a replacement and drops two bytes; "b" is
    // then wholly valid and is appended after the loop. An invalid sequence has at least one byte,
    // so each pass advances.
    for (; valid < rest.size(); valid = size_of_valid_prefix(rest)) {
        text.append(rest.substr(0, valid)).append(replacement_character);
        rest.remove_prefix(valid + first_utf8_sequence(rest.substr(valid)).size);
    }
    text.append(rest);
    return text;
}

void append_utf8(std::string& text, char32_t character) {
    const auto put = [&](char32_t byte) { text.push_back(static_cast<char>(byte)); };
    // Writes six bits of the character. U+20AC becomes 0xe2, then 0x82 with shift 6 and 0xac with
    // shift 0.
    const auto put_continuation = [&](unsigned shift) { put(0x80U | ((character >> shift) & 0x3fU)); };

    if (character < 0x80) {
        put(character);
        return;
    }
    if (character < 0x800) {
        put(0xc0U | (character >> 6U));
    } else if (character < 0x10000) {
        put(0xe0U | (character >> 12U));
        put_continuation(6);
    } else {
        put(0xf0U | (character >> 18U));
        put_continuation(12);
        put_continuation(6);
    }
    put_continuation(0);
}

} // namespace tarn
