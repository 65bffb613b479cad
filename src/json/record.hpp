#pragma once

#include "json/codec.hpp"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

/// Makes a struct a record: gives it a reader, a writer and a TypeScript type. It stands after the struct, in the same
/// namespace, and lists every member in the order in which they are written.
///
/// A member's name is its key, less a final underscore (`operator_`). Its type says what an absent key means:
///
/// | member                 | absent          | null                                   |
/// |------------------------|-----------------|----------------------------------------|
/// | `T`                    | fails           | fails, unless `T` is `json::Value`     |
/// | `std::optional<T>`     | no value        | no value                               |
/// | `json::Omittable<T>`   | no value        | no value (and then it is not written)  |
/// | `json::Unread<T>`      | no value        | no value, as for any other value: the  |
/// |                        |                 | client fills it in, and writes it when |
/// |                        |                 | it has one. It has no element in the   |
/// |                        |                 | array shape.                           |
/// | `json::ListOrEmpty<T>` | empty           | empty                                  |
/// | `json::Defaulted<T>`   | its initialiser | fails                                  |
///
/// A member of type `json::OtherMembers` keeps the keys that the record does not declare, in their places.
///
/// `T` is `bool`, an integer of a fixed width, `double`, `std::string`, `json::Value`, a record, or a `std::vector` or
/// a `std::map<std::string, ...>` of those.
#define TARN_RECORD(Name, ...)                                                                                         \
    BOOST_DESCRIBE_STRUCT(Name, (), (__VA_ARGS__))                                                                     \
    [[maybe_unused]] constexpr std::string_view record_name(std::type_identity<Name>) {                                \
        /* Does not compile when the list lacks one of the struct's members. */                                        \
        [[maybe_unused]] const auto lists_every_member = [](const Name& record) {                                      \
            [[maybe_unused]] const auto& [__VA_ARGS__] = record;                                                       \
        };                                                                                                             \
        return #Name;                                                                                                  \
    }

namespace tarn::json {

template <typename T>
concept Record = requires {
    record_name(std::type_identity<T>{});
};

/// The reader notes the fields that it has seen in one machine word.
inline constexpr std::size_t max_fields = 64;

/// Fills `record`, which holds its defaults, from an object or from an array of its fields in order.
void read_record(Reader& reader, const Type& type, void* record);
void write_record(Writer& writer, const Type& type, const void* record);
/// Reads a record and writes it at once, as `read_record` and `write_record` would, holding no more than its text.
void copy_record(Reader& reader, Writer& writer, const Type& type);

namespace detail {

template <typename Owner, typename Descriptor>
struct MemberAccess {
    using Member = std::remove_cvref_t<decltype(std::declval<Owner>().*Descriptor::pointer)>;

    static const Member& of(const void* record) { return static_cast<const Owner*>(record)->*Descriptor::pointer; }
    static Member& of(void* record) { return static_cast<Owner*>(record)->*Descriptor::pointer; }
    static void read(Reader& reader, void* record) { Codec<Member>::read(reader, of(record)); }
    static void write(Writer& writer, const void* record) { Codec<Member>::write(writer, of(record)); }
    static void write_initialiser(Writer& writer) {
        const Owner record{};
        write(writer, &record);
    }

    static constexpr Field field() {
        Field field{Descriptor::name, &Codec<Member>::type, presence_of<Member>, read, write, nullptr, nullptr};
        if (field.key.ends_with('_'))
            field.key.remove_suffix(1);
        if constexpr (is_omittable<Member>)
            field.is_omitted = [](const void* record) { return !of(record).has_value(); };
        if constexpr (is_unread<Member>)
            field.read = nullptr;
        if constexpr (is_defaulted<Member>)
            field.write_initialiser = write_initialiser;
        return field;
    }
};

template <typename Owner, typename Descriptor>
inline constexpr bool holds_others = std::is_same_v<typename MemberAccess<Owner, Descriptor>::Member, OtherMembers>;

template <typename Owner, template <typename...> typename List, typename... Descriptors>
constexpr auto fields_of(List<Descriptors...> /*members*/) {
    constexpr std::size_t others = (std::size_t{0} + ... + (holds_others<Owner, Descriptors> ? 1 : 0));
    static_assert(others <= 1, "A record keeps its other members in one place.");
    static_assert(sizeof...(Descriptors) - others <= max_fields);
    std::array<Field, sizeof...(Descriptors) - others> fields{};
    std::size_t next = 0;
    const auto add = [&]<typename Descriptor>(std::type_identity<Descriptor> /*member*/) {
        if constexpr (!holds_others<Owner, Descriptor>)
            fields.at(next++) = MemberAccess<Owner, Descriptor>::field();
    };
    (add(std::type_identity<Descriptors>{}), ...);
    return fields;
}

template <typename Owner, template <typename...> typename List, typename... Descriptors>
constexpr bool keeps_others(List<Descriptors...> /*members*/) {
    return (false || ... || holds_others<Owner, Descriptors>);
}

/// The record's `OtherMembers`, if it has one, with `mutable_others` for reading and `const_others` for writing.
template <typename Owner, template <typename...> typename List, typename... Descriptors>
constexpr auto others_of(List<Descriptors...> /*members*/) {
    struct Access {
        OtherMembers* (*mutable_others)(void* record) = nullptr;
        const OtherMembers* (*const_others)(const void* record) = nullptr;
    } access;
    const auto note = [&]<typename Descriptor>(std::type_identity<Descriptor> /*member*/) {
        if constexpr (holds_others<Owner, Descriptor>) {
            using Member = MemberAccess<Owner, Descriptor>;
            access.mutable_others = [](void* record) { return &Member::of(record); };
            access.const_others = [](const void* record) { return &Member::of(record); };
        }
    };
    (note(std::type_identity<Descriptors>{}), ...);
    return access;
}

} // namespace detail

/// Only the table of fields is made per record. The code that walks it exists once.
template <Record T>
struct Codec<T> {
    using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
    static constexpr auto fields = detail::fields_of<T>(Members{});
    static constexpr auto others = detail::others_of<T>(Members{});
    static void copy(Reader& reader, Writer& writer);
    static constexpr Type type{.kind = Kind::record,
                               .name = record_name(std::type_identity<T>{}),
                               .fields = fields,
                               .others = others.mutable_others,
                               .const_others = others.const_others,
                               .copy = copy};

    static void read(Reader& reader, T& record) { read_record(reader, type, &record); }
    static void write(Writer& writer, const T& record) { write_record(writer, type, &record); }
};

template <Record T>
void Codec<T>::copy(Reader& reader, Writer& writer) {
    if constexpr (detail::keeps_others<T>(Members{})) {
        // Members that a record does not declare are written where they stood, which only the record itself knows.
        T record{};
        read(reader, record);
        write(writer, record);
    } else {
        copy_record(reader, writer, type);
    }
}

/// A record that the client only hands on, such as a server's answer for the page: it is read and checked as `T`, but
/// kept as the text that `T`'s writer would write, since a record in memory can cost many times its text (a server may
/// send a million empty strings in 3 MB, each of which would take a `std::string`). Its type is `T`'s.
template <Record T>
struct Written {
    std::string text;
};

template <typename T>
inline constexpr bool is_written = false;
template <typename T>
inline constexpr bool is_written<Written<T>> = true;

template <Record T>
struct Codec<Written<T>> {
    static constexpr const Type& type = Codec<T>::type;
    static void read(Reader& reader, Written<T>& written) {
        Writer writer;
        Codec<T>::copy(reader, writer);
        written.text = writer.take();
    }
    static void write(Writer& writer, const Written<T>& written) { writer.write_raw(written.text); }
};

} // namespace tarn::json
