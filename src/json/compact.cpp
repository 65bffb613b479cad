#include "json/reader.hpp"
#include "json/value.hpp"
#include "json/writer.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace tarn::json {
namespace {

/// Stands in for the writer where nothing is kept.
struct Discard {};

/// One member of an object, as it was written.
struct WrittenMember {
    /// Where its key stands among the keys of its object.
    std::size_t key_start;
    std::size_t key_size;
    /// Its bytes in the writer, the comma before it left out.
    std::size_t start;
    std::size_t end;
};

/// Writes the members of the object that begins at `start` again, in the order of a `Value`'s object: by their keys'
/// bytes, and of a key that occurs twice, the last value alone.
void put_in_order(Writer& writer, std::size_t start, std::string_view keys, std::vector<WrittenMember>& members) {
    const auto key_of = [&](const WrittenMember& member) { return keys.substr(member.key_start, member.key_size); };
    // Equal keys stay in the order in which they were written.
    std::ranges::sort(members, [&](const WrittenMember& left, const WrittenMember& right) {
        return std::pair(key_of(left), left.start) < std::pair(key_of(right), right.start);
    });
    const std::string written(writer.written_since(start));
    writer.drop_since(start);
    bool first = true;
    for (std::size_t index = 0; index < members.size(); ++index) {
        const auto& member = members[index];
        if (index + 1 < members.size() && key_of(members[index + 1]) == key_of(member))
            continue;
        if (!std::exchange(first, false))
            writer.write_raw(",");
        writer.write_raw(std::string_view(written).substr(member.start - start, member.end - member.start));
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
    // Servers seldom sort their keys, but most objects are small, and only those on the way to this one are held.
    std::string keys;
    std::vector<WrittenMember> members;
    bool in_order = true;
    while (const auto key = reader.next_key()) {
        if (!members.empty())
            in_order = in_order && std::string_view(keys).substr(members.back().key_start) < *key;
        members.push_back({.key_start = keys.size(),
                           .key_size = key->size(),
                           .start = writer.size() + (members.empty() ? 0 : 1),
                           .end = 0});
        keys += *key;
        writer.begin_member(*key);
        reader.begin_member_value();
        copy_value(reader, writer);
        members.back().end = writer.size();
    }
    if (!in_order)
        put_in_order(writer, start, keys, members);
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
