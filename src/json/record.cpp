#include "json/record.hpp"

#include <fmt/core.h>

#include "base/failure.hpp"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace tarn::json {
namespace {

/// The index of the field with this key, or the number of fields. Keys nearly always come in the declared order, so
/// the field after the previous one is tried first.
std::size_t identify_field(std::span<const Field> fields, std::string_view key, std::size_t likely) {
    if (likely < fields.size() && fields[likely].key == key)
        return likely;
    return static_cast<std::size_t>(std::ranges::find(fields, key, &Field::key) - fields.begin());
}

/// Reads an object's members as a record's: `take(index)` reads the value of each declared field that the client
/// reads, and `other(key, place)` the value of a key that the record does not declare, after the `place` fields before
/// it. Whatever the two do with the values, the faults and their places are those of reading the record.
template <typename Take, typename Other>
void read_members(Reader& reader, const Type& type, Take take, Other other) {
    const auto fields = type.fields;
    std::bitset<max_fields> seen;
    std::size_t likely = 0;

    reader.open_object(type.name);
    while (const auto key = reader.next_key()) {
        const auto index = identify_field(fields, *key, likely);
        if (index < fields.size() && seen[index])
            reader.fail_here(fmt::format("duplicate field `{}`", *key));
        if (index == fields.size()) {
            other(*key, likely);
            continue;
        }
        reader.begin_member_value();
        seen[index] = true;
        likely = index + 1;
        if (fields[index].read != nullptr)
            take(index);
        else
            reader.skip();
    }

    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (!seen[index] && fields[index].presence == Presence::required)
            reader.fail_here(fmt::format("missing field `{}`", fields[index].key));
    }
}

/// Passes over the value of a key that the record does not declare.
auto skip_member(Reader& reader) {
    return [&reader](std::string_view /*key*/, std::size_t /*place*/) {
        reader.begin_member_value();
        reader.skip();
    };
}

void read_object_shape(Reader& reader, const Type& type, void* record) {
    const auto take = [&](std::size_t index) { type.fields[index].read(reader, record); };
    const auto other = [&](std::string_view key, std::size_t place) {
        if (type.others == nullptr) {
            skip_member(reader)(key, place);
            return;
        }
        // Copied before the value is read, which may reuse the key's memory.
        OtherMembers::Member member{.key = std::string(key), .value = {}, .place = place};
        reader.begin_member_value();
        member.value.text = reader.skip().text;
        type.others(record)->members.push_back(std::move(member));
    };
    read_members(reader, type, take, other);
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

/// Reads an array of a record's fields in order: `take(index)` reads the value of each.
template <typename Take>
void read_elements(Reader& reader, const Type& type, Take take) {
    reader.open_array(type.name);
    std::size_t length = 0;
    for (std::size_t index = 0; index < type.fields.size(); ++index) {
        if (!is_read(type.fields[index]))
            continue;
        if (!reader.next_element()) {
            check_short_array(reader, type, index, length);
            return;
        }
        take(index);
        ++length;
    }
    close_full_array(reader, length);
}

void read_array_shape(Reader& reader, const Type& type, void* record) {
    read_elements(reader, type, [&](std::size_t index) { type.fields[index].read(reader, record); });
}

/// Where a field's member stands in the writer, from the start of the record's members, the comma before it left out.
struct WrittenField {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
};

/// Writes the members of one record as they are read. Keys nearly always come in the declared order, and then each
/// member is written once, in its place, with the defaults of the absent ones before it. A key out of that order is
/// written after the others, and the record's members are put in order at its end.
class RecordCopy {
public:
    RecordCopy(Writer& writer, const Type& type) : writer_(writer), fields_(type.fields) {
        writer_.open_object();
        start_ = writer_.size();
    }

    /// Reads the value of the field at `index` and writes it, unless it is one that null leaves out.
    void copy_field(Reader& reader, std::size_t index) {
        const auto& field = fields_[index];
        if (in_order_ && index >= next_) {
            while (next_ < index)
                write_absent(next_++);
            next_ = index + 1;
        } else {
            in_order_ = false;
        }
        if (field.is_omitted != nullptr && reader.accept_null())
            return;
        const auto start = offset() + (writer_.size() == start_ ? 0U : 1U);
        writer_.begin_field(field.key);
        field.type->copy(reader, writer_);
        written_[index] = {.start = start, .end = offset()};
        present_[index] = true;
    }

    /// Writes the defaults of the absent fields, and closes the object.
    void finish() {
        if (in_order_) {
            while (next_ < fields_.size())
                write_absent(next_++);
        } else {
            put_in_order();
        }
        writer_.close_object();
    }

private:
    [[nodiscard]] std::uint32_t offset() const {
        const auto from_start = writer_.size() - start_;
        if (from_start > std::numeric_limits<std::uint32_t>::max())
            fail("a JSON object is longer than 4 GB");
        return static_cast<std::uint32_t>(from_start);
    }

    /// Whether a field whose key is absent is written: it is not when it is left out without a value (as every field
    /// that the client fills in itself), nor when it is required, and then the record fails.
    static bool writes_absent(const Field& field) {
        return field.is_omitted == nullptr && field.presence != Presence::required;
    }

    /// What a field whose key is absent holds: its initialiser, an empty list or no value.
    void write_default(const Field& field) {
        if (field.write_initialiser != nullptr) {
            field.write_initialiser(writer_);
        } else if (field.presence == Presence::defaulted) {
            writer_.open_array();
            writer_.close_array();
        } else {
            writer_.write_null();
        }
    }

    void write_absent(std::size_t index) {
        const auto& field = fields_[index];
        if (!writes_absent(field))
            return;
        writer_.begin_field(field.key);
        write_default(field);
    }

    void put_in_order() {
        const std::string written(writer_.written_since(start_));
        writer_.drop_since(start_);
        bool first = true;
        for (std::size_t index = 0; index < fields_.size(); ++index) {
            const auto& field = fields_[index];
            if (!present_[index] && !writes_absent(field))
                continue;
            if (!std::exchange(first, false))
                writer_.write_raw(",");
            if (present_[index]) {
                const auto [start, end] = written_[index];
                writer_.write_raw(std::string_view(written).substr(start, end - start));
            } else {
                writer_.write_raw(fmt::format("\"{}\":", field.key));
                write_default(field);
            }
        }
    }

    Writer& writer_;
    std::span<const Field> fields_;
    std::size_t start_ = 0;
    std::array<WrittenField, max_fields> written_{};
    std::bitset<max_fields> present_;
    /// While in order: the fields before it have been written or left out.
    std::size_t next_ = 0;
    bool in_order_ = true;
};

void copy_object_shape(Reader& reader, Writer& writer, const Type& type) {
    RecordCopy copy(writer, type);
    const auto take = [&](std::size_t index) { copy.copy_field(reader, index); };
    read_members(reader, type, take, skip_member(reader));
    copy.finish();
}

void copy_array_shape(Reader& reader, Writer& writer, const Type& type) {
    RecordCopy copy(writer, type);
    read_elements(reader, type, [&](std::size_t index) { copy.copy_field(reader, index); });
    copy.finish();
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

void copy_record(Reader& reader, Writer& writer, const Type& type) {
    const auto token = reader.peek();
    if (token == Token::object)
        copy_object_shape(reader, writer, type);
    else if (token == Token::array)
        copy_array_shape(reader, writer, type);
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
