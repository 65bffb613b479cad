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
        if (index == fields.size()) {
            reader.begin_member_value();
            reader.skip();
            continue;
        }
        if (seen[index])
            reader.fail_here(fmt::format("duplicate field `{}`", *key));
        seen[index] = true;
        likely = index + 1;
        reader.begin_member_value();
        fields[index].read(reader, record);
    }

    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (!seen[index] && fields[index].presence == Presence::required)
            reader.fail_here(fmt::format("missing field `{}`", fields[index].key));
    }
}

/// The fields after the end take their defaults, up to the first that has none: the count names that field.
void check_short_array(const Reader& reader, const Type& type, std::size_t length) {
    const auto has_default = [](const Field& field) { return field.presence == Presence::defaulted; };
    const auto absent = type.fields.subspan(length);
    const auto defaulted = static_cast<std::size_t>(std::ranges::find_if_not(absent, has_default) - absent.begin());
    if (defaulted == absent.size())
        return;
    reader.fail_here(fmt::format("invalid length {}, expected struct {} with {} element{}", length + defaulted,
                                 type.name, type.fields.size(), type.fields.size() == 1 ? "" : "s"));
}

void close_full_array(Reader& reader, const Type& type) {
    if (reader.source() == Source::document) {
        reader.close_array();
        return;
    }
    auto length = type.fields.size();
    for (; reader.next_element(); ++length)
        reader.skip();
    if (length > type.fields.size())
        reader.fail_here(fmt::format("invalid length {}, expected fewer elements in array", length));
}

void read_array_shape(Reader& reader, const Type& type, void* record) {
    reader.open_array(type.name);
    for (std::size_t index = 0; index < type.fields.size(); ++index) {
        if (!reader.next_element()) {
            check_short_array(reader, type, index);
            return;
        }
        type.fields[index].read(reader, record);
    }
    close_full_array(reader, type);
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
    writer.open_object();
    for (const auto& field : type.fields) {
        if (field.is_omitted != nullptr && field.is_omitted(record))
            continue;
        writer.begin_field(field.key);
        field.write(writer, record);
    }
    writer.close_object();
}

} // namespace tarn::json
