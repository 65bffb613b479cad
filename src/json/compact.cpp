#include "base/failure.hpp"
#include "json/reader.hpp"
#include "json/value.hpp"
#include "json/writer.hpp"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarn::json {
namespace {

/// Stands in for the writer where nothing is kept.
struct Discard {};

/// Where one member of an object stands in the writer, from the start of the object's members, the comma before it
/// left out. Its key is the string at its start. No more is kept, because a server may send objects of millions of
/// members of a few bytes each. An answer is at most 256 MB, and what the page sends back came from one, so its
/// objects are far shorter than these offsets can count.
struct WrittenMember {
    std::uint32_t start;
    std::uint32_t end;
};

/// Reads a key that the writer has escaped one byte at a time, as the bytes that it stands for: the writer escapes
/// single bytes only, as a letter or as `\u00` and two hexadecimal digits.
class WrittenKey {
public:
    /// `text` begins with the key's opening quote.
    explicit WrittenKey(std::string_view text) : next_(text.data() + 1) {}

    /// The next byte, or nothing at the key's end.
    std::optional<unsigned char> next() {
        const char character = *next_++;
        if (character == '"')
            return std::nullopt;
        if (character != '\\')
            return static_cast<unsigned char>(character);
        const char letter = *next_++;
        if (letter == 'u') {
            const auto high = digit(next_[2]);
            const auto low = digit(next_[3]);
            next_ += 4;
            return static_cast<unsigned char>(high * 16U + low);
        }
        constexpr std::string_view letters = "\"\\btnfr";
        constexpr std::string_view characters = "\"\\\b\t\n\f\r";
        return static_cast<unsigned char>(characters[letters.find(letter)]);
    }

private:
    static unsigned digit(char character) {
        return character <= '9' ? static_cast<unsigned>(character - '0') : static_cast<unsigned>(character - 'a' + 10);
    }

    const char* next_;
};

/// The key at the start of a member's text, if the writer escaped none of its bytes.
std::optional<std::string_view> plain_key(std::string_view member) {
    const auto end = member.find_first_of("\"\\", 1);
    if (member[end] == '\\')
        return std::nullopt;
    return member.substr(1, end - 1);
}

/// How the keys that begin `left` and `right` compare as bytes.
std::strong_ordering compare_keys(std::string_view left, std::string_view right) {
    const auto plain_left = plain_key(left);
    const auto plain_right = plain_key(right);
    if (plain_left && plain_right)
        return *plain_left <=> *plain_right;
    WrittenKey left_key(left);
    WrittenKey right_key(right);
    while (true) {
        const auto left_byte = left_key.next();
        const auto right_byte = right_key.next();
        if (!left_byte || !right_byte || *left_byte != *right_byte)
            return left_byte <=> right_byte;
    }
}

/// Writes the members of the object that begins at `start` again, in the order of a `Value`'s object: by their keys'
/// bytes, and of a key that occurs twice, the last value alone.
void put_in_order(Writer& writer, std::size_t start, std::vector<WrittenMember>& members) {
    const std::string written(writer.written_since(start));
    const auto text_of = [&](const WrittenMember& member) {
        return std::string_view(written).substr(member.start, member.end - member.start);
    };
    // Equal keys stay in the order in which they were written.
    std::ranges::sort(members, [&](const WrittenMember& left, const WrittenMember& right) {
        const auto order = compare_keys(text_of(left), text_of(right));
        return order < 0 || (order == 0 && left.start < right.start);
    });
    writer.drop_since(start);
    bool first = true;
    for (std::size_t index = 0; index < members.size(); ++index) {
        const auto& member = members[index];
        if (index + 1 < members.size() && compare_keys(text_of(members[index + 1]), text_of(member)) == 0)
            continue;
        if (!std::exchange(first, false))
            writer.write_raw(",");
        writer.write_raw(text_of(member));
    }
}

// The steps and their order are those of `Value::read`, so that a fault is found at the same place, in the same words.
template <typename Output>
void copy(Reader& reader, Output& output);

template <typename Output>
void copy_array(Reader& reader, Output& output) {
    reader.open_array("a sequence");
    if constexpr (std::is_same_v<Output, Writer>)
        output.open_array();
    while (reader.next_element()) {
        if constexpr (std::is_same_v<Output, Writer>)
            output.begin_element();
        copy(reader, output);
    }
    if constexpr (std::is_same_v<Output, Writer>)
        output.close_array();
}

void check_object(Reader& reader) {
    reader.open_object("a map");
    while (reader.next_key()) {
        reader.begin_member_value();
        check_value(reader);
    }
}

void copy_object(Reader& reader, Writer& writer) {
    reader.open_object("a map");
    writer.open_object();
    const auto start = writer.size();
    const auto offset = [&] {
        const auto from_start = writer.size() - start;
        if (from_start > std::numeric_limits<std::uint32_t>::max())
            fail("a JSON object is longer than 4 GB");
        return static_cast<std::uint32_t>(from_start);
    };
    // Servers seldom sort their keys, but most objects are small, and only those on the way to this one are held.
    std::string previous_key;
    std::vector<WrittenMember> members;
    bool in_order = true;
    while (const auto key = reader.next_key()) {
        if (!members.empty())
            in_order = in_order && previous_key < *key;
        previous_key = *key;
        members.push_back({.start = offset() + (members.empty() ? 0U : 1U), .end = 0});
        writer.begin_member(*key);
        reader.begin_member_value();
        copy_value(reader, writer);
        members.back().end = offset();
    }
    if (!in_order)
        put_in_order(writer, start, members);
    writer.close_object();
}

template <typename Output>
void copy(Reader& reader, Output& output) {
    constexpr bool writes = std::is_same_v<Output, Writer>;
    switch (reader.peek()) {
    case Token::null:
        reader.accept_null();
        if constexpr (writes)
            output.write_null();
        break;
    case Token::boolean: {
        const bool flag = reader.read_boolean();
        if constexpr (writes)
            output.write_boolean(flag);
        break;
    }
    case Token::number: {
        const auto number = reader.read_number();
        if constexpr (writes)
            std::visit([&](auto each) { output.write_number(each); }, number);
        break;
    }
    case Token::string: {
        const auto text = reader.read_string();
        if constexpr (writes)
            output.write_string(text);
        break;
    }
    case Token::array:
        copy_array(reader, output);
        break;
    case Token::object:
        if constexpr (writes)
            copy_object(reader, output);
        else
            check_object(reader);
        break;
    }
}

} // namespace

void copy_value(Reader& reader, Writer& writer) {
    copy(reader, writer);
}

void check_value(Reader& reader) {
    Discard nothing;
    copy(reader, nothing);
}

} // namespace tarn::json
