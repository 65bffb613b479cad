#pragma once

#include <span>
#include <string_view>

namespace tarn::json {

class Reader;
class Writer;
struct Field;
struct OtherMembers;

enum class Kind { null, boolean, number, text, untyped, nullable, list, map, record };

/// What becomes of a field whose key is absent.
enum class Presence {
    /// The reading fails.
    required,
    /// The field has no value. A record sent as an array must still have an element for it.
    optional,
    /// The field keeps its default, also when a record sent as an array ends early.
    defaulted,
};

/// The JSON shape of a C++ type, as constant data. Records are read and written by walking it, and the page's
/// TypeScript types are generated from it.
struct Type {
    Kind kind;
    /// Of a nullable, a list or a map.
    const Type* element = nullptr;
    /// Of a record.
    std::string_view name;
    std::span<const Field> fields;
    /// Of a record that keeps the members that it does not declare.
    OtherMembers* (*others)(void* record) = nullptr;
    const OtherMembers* (*const_others)(const void* record) = nullptr;
    /// Reads a value of this type and writes it at once, as reading it and writing what was read would, and fails as
    /// that reading would. Null for a type that is never read.
    void (*copy)(Reader& reader, Writer& writer) = nullptr;
};

struct Field {
    std::string_view key;
    const Type* type;
    Presence presence;
    /// Null for a field that the client fills in itself: it is never read, and takes no place in the array shape.
    void (*read)(Reader& reader, void* record);
    void (*write)(Writer& writer, const void* record);
    /// Null for a field that is always written.
    bool (*is_omitted)(const void* record);
    /// Of a field that keeps its initialiser when its key is absent (`Defaulted`): writes that initialiser.
    void (*write_initialiser)(Writer& writer);
};

} // namespace tarn::json
