#include "json/record.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <bitset>

namespace tarn::json {
namespace {

/// The index of the field with this key, or the number of fields. Keys nearly always come in the declared order, so
/// the field after the previous one is tried first.
std::size_t identify_field(std::span<const Field> fields, std::string_view key, std::size_t likely) {
    if (likely < fields.size() && fields[likely].key == key)
        return likely;
    return static_cast<std::size_t>(std::ranges::find(fields, key, &Field::key) - fields.begin());
}

void read_object_shape(Reader& reader, const Type& type, void* record) {
    const auto fields = type.fields;
    std::bitset<max_fields> seen;
    std::size_t likely = 0;

    reader.open_object(type.name);
    while (const auto key = reader.next_key()) {
        const auto index = identify_field(fields, *key, likely);
        if (index < fields.size() && seen[index])
            reader.fail_here(fmt::format("duplicate field `{}`", *key));
        // Copied before the value is read, which may reuse the key's memory.
        if (index == fields.size() && type.others != nullptr) {
            OtherMembers::Member other{.key = std::string(*key), .value = {}, .place = likely};
            reader.begin_member_value();
            other.value.text = reader.skip().text;
            type.others(record)->members.push_back(std::move(other));
            continue;
        }
        reader.begin_member_value();
        if (index == fields.size()) {
            reader.skip();
            continue;
        }
        seen[index] = true;
        likely = index + 1;
        if (fields[index].read != nullptr)
            fields[index].read(reader, record);
        else
            reader.skip();
    }

    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (!seen[index] && fields[index].presence == Presence::required)
            reader.fail_here(fmt::format("missing field `{}`", fields[index].key));
    }
}

bool is_read(const Field& field) {
    return field.read != nullptr;
}

/// The fields after the end take their defaults, up to the first that has none: the count names that field.
void check_short_array(const Reader& reader, const Type& type, std::size_t first_absent, std::size_t length) {
    const auto absent = type.fields.subspan(first_absent);
    std::size_t counted = length;
    for (const auto& field : absent) {
        if (!is_read(field))
            continue;
        if (field.presence != Presence::defaulted) {
            const auto elements = static_cast<std::size_t>(std::ranges::count_if(type.fields, is_read));
            reader.fail_here(fmt::format("invalid length {}, expected struct {} with {} element{}", counted, type.name,
                                         elements, elements == 1 ? "" : "s"));
        }
        ++counted;
    }
}

void close_full_array(Reader& reader, std::size_t length) {
    if (reader.source() == Source::document) {
        reader.close_array();
        return;
    }
    const auto elements = length;
    for (; reader.next_element(); ++length)
        reader.skip();
    if (length > elements)
        reader.fail_here(fmt::format("invalid length {}, expected fewer elements in array", length));
}

void read_array_shape(Reader& reader, const Type& type, void* record) {
    reader.open_array(type.name);
    std::size_t length = 0;
    for (std::size_t index = 0; index < type.fields.size(); ++index) {
        if (!is_read(type.fields[index]))
            continue;
        if (!reader.next_element()) {
            check_short_array(reader, type, index, length);
            return;
        }
        type.fields[index].read(reader, record);
        ++length;
    }
    close_full_array(reader, length);
}

} // namespace

void read_record(Reader& reader, const Type& type, void* record) {
    const auto token = reader.peek();
    if (token == Token::object)
        read_object_shape(reader, type, record);
    else if (token == Token::array)
        read_array_shape(reader, type, record);
    else
        reader.fail_type(fmt::format("struct {}", type.name));
}

void write_record(Writer& writer, const Type& type, const void* record) {
    const auto* others = type.const_others != nullptr ? type.const_others(record) : nullptr;
    const auto write_others_at = [&](std::size_t place) {
        if (others == nullptr)
            return;
        for (const auto& other : others->members) {
            if (other.place != place)
                continue;
            writer.begin_member(other.key);
            writer.write_json(other.value.text);
        }
    };

    writer.open_object();
    for (std::size_t index = 0; index < type.fields.size(); ++index) {
        write_others_at(index);
        const auto& field = type.fields[index];
        if (field.is_omitted != nullptr && field.is_omitted(record))
            continue;
        writer.begin_field(field.key);
        field.write(writer, record);
    }
    write_others_at(type.fields.size());
    writer.close_object();
}

} // namespace tarn::json
