#pragma once

#include "json/members.hpp"
#include "json/reader.hpp"
#include "json/type.hpp"
#include "json/value.hpp"
#include "json/writer.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <type_traits>

namespace tarn::json {

/// How a C++ type travels as JSON: its `type`, a `read` that fills it and a `write`. Records get theirs from
/// `TARN_RECORD`.
template <typename T>
struct Codec;

template <>
struct Codec<std::nullptr_t> {
    static constexpr Type type{.kind = Kind::null};
    static void write(Writer& writer, std::nullptr_t /*nothing*/) { writer.write_null(); }
};

template <>
struct Codec<bool> {
    static void copy(Reader& reader, Writer& writer) { writer.write_boolean(reader.read_boolean()); }
    static constexpr Type type{.kind = Kind::boolean, .copy = copy};
    static void read(Reader& reader, bool& flag) { flag = reader.read_boolean(); }
    static void write(Writer& writer, bool flag) { writer.write_boolean(flag); }
};

template <Integer T>
struct Codec<T> {
    static void copy(Reader& reader, Writer& writer);
    static constexpr Type type{.kind = Kind::number, .copy = copy};

    static void read(Reader& reader, T& number) {
        using Limits = std::numeric_limits<T>;
        constexpr auto width = std::countr_zero(sizeof(T));
        if constexpr (std::is_signed_v<T>)
            number = static_cast<T>(
                reader.read_signed(Limits::min(), Limits::max(), std::array{"i8", "i16", "i32", "i64"}[width]));
        else
            number = static_cast<T>(reader.read_unsigned(Limits::max(), std::array{"u8", "u16", "u32", "u64"}[width]));
    }

    static void write(Writer& writer, T number) {
        writer.write_number(std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>{number});
    }
};

template <Integer T>
void Codec<T>::copy(Reader& reader, Writer& writer) {
    T number{};
    read(reader, number);
    write(writer, number);
}

template <>
struct Codec<double> {
    static void copy(Reader& reader, Writer& writer) { writer.write_number(reader.read_float()); }
    static constexpr Type type{.kind = Kind::number, .copy = copy};
    static void read(Reader& reader, double& number) { number = reader.read_float(); }
    static void write(Writer& writer, double number) { writer.write_number(number); }
};

template <>
struct Codec<std::string> {
    static void copy(Reader& reader, Writer& writer) { writer.write_string(reader.read_string()); }
    static constexpr Type type{.kind = Kind::text, .copy = copy};
    static void read(Reader& reader, std::string& text) { text = reader.read_string(); }
    static void write(Writer& writer, const std::string& text) { writer.write_string(text); }
};

template <>
struct Codec<Value> {
    /// The text that a `Value` writes, without building one.
    static void copy(Reader& reader, Writer& writer) { copy_value(reader, writer); }
    static constexpr Type type{.kind = Kind::untyped, .copy = copy};
    static void read(Reader& reader, Value& value) { value = Value::read(reader); }
    static void write(Writer& writer, const Value& value) { value.write(writer); }
};

template <>
struct Codec<Raw> {
    static void copy(Reader& reader, Writer& writer) { writer.write_raw(reader.skip().text); }
    static constexpr Type type{.kind = Kind::untyped, .copy = copy};
    static void read(Reader& reader, Raw& raw) { raw.text = reader.skip().text; }
    static void write(Writer& writer, const Raw& raw) { writer.write_raw(raw.text); }
};

template <>
struct Codec<Compact> {
    static void copy(Reader& reader, Writer& writer) { copy_value(reader, writer); }
    static constexpr Type type{.kind = Kind::untyped, .copy = copy};
    static void read(Reader& reader, Compact& value) {
        Writer writer;
        copy_value(reader, writer);
        value.text = writer.take();
    }
    static void write(Writer& writer, const Compact& value) { writer.write_raw(value.text); }
};

template <typename T>
struct Codec<std::optional<T>> {
    static void copy(Reader& reader, Writer& writer) {
        if (reader.accept_null())
            writer.write_null();
        else
            Codec<T>::type.copy(reader, writer);
    }
    static constexpr Type type{.kind = Kind::nullable, .element = &Codec<T>::type, .copy = copy};

    static void read(Reader& reader, std::optional<T>& optional) {
        if (reader.accept_null())
            optional.reset();
        else
            Codec<T>::read(reader, optional.emplace());
    }

    static void write(Writer& writer, const std::optional<T>& optional) {
        if (optional)
            Codec<T>::write(writer, *optional);
        else
            writer.write_null();
    }
};

template <typename T>
struct Codec<Omittable<T>> : Codec<std::optional<T>> {};

template <typename T>
struct Codec<Unread<T>> : Codec<std::optional<T>> {};

template <typename T>
struct Codec<Defaulted<T>> {
    static constexpr Type type = Codec<T>::type;
    static void read(Reader& reader, Defaulted<T>& member) { Codec<T>::read(reader, member.value); }
    static void write(Writer& writer, const Defaulted<T>& member) { Codec<T>::write(writer, member.value); }
};

template <typename Element>
struct Codec<std::vector<Element>> {
    static void copy(Reader& reader, Writer& writer);
    static constexpr Type type{.kind = Kind::list, .element = &Codec<Element>::type, .copy = copy};
    /// From this length on, moving to fresh memory at every doubling would cost more than the reading or writing
    /// itself. So a long list grows in bigger steps, and its first elements tell the writer how much is to come.
    static constexpr std::size_t long_list = 256;
    static constexpr std::size_t long_list_growth = 8;

    static void read(Reader& reader, std::vector<Element>& list) {
        list.clear();
        reader.open_array("a sequence");
        while (reader.next_element()) {
            if (list.size() >= long_list && list.size() == list.capacity())
                list.reserve(list.size() * long_list_growth);
            Codec<Element>::read(reader, list.emplace_back());
        }
    }

    static void write(Writer& writer, const std::vector<Element>& list) {
        writer.open_array();
        const auto start = writer.size();
        for (std::size_t index = 0; index < list.size(); ++index) {
            if (index == long_list)
                writer.forecast((writer.size() - start) / index * list.size());
            writer.begin_element();
            Codec<Element>::write(writer, list[index]);
        }
        writer.close_array();
    }
};

/// As `write` does, a long list tells the writer how much is to come: what its first elements wrote for the text that
/// they took, for all the text that is left.
template <typename Element>
void Codec<std::vector<Element>>::copy(Reader& reader, Writer& writer) {
    reader.open_array("a sequence");
    writer.open_array();
    const auto start = writer.size();
    const auto unread_at_start = reader.unread();
    for (std::size_t index = 0; reader.next_element(); ++index) {
        if (index == long_list) {
            const auto taken = std::max<std::size_t>(unread_at_start - reader.unread(), 1);
            writer.forecast((writer.size() - start) * reader.unread() / taken);
        }
        writer.begin_element();
        Codec<Element>::type.copy(reader, writer);
    }
    writer.close_array();
}

template <typename Element>
struct Codec<ListOrEmpty<Element>> : Codec<std::vector<Element>> {
    static void copy(Reader& reader, Writer& writer) {
        if (!reader.accept_null()) {
            Codec<std::vector<Element>>::copy(reader, writer);
            return;
        }
        writer.open_array();
        writer.close_array();
    }
    static constexpr Type type{.kind = Kind::list, .element = &Codec<Element>::type, .copy = copy};

    static void read(Reader& reader, ListOrEmpty<Element>& list) {
        if (reader.accept_null())
            list.clear();
        else
            Codec<std::vector<Element>>::read(reader, list);
    }
};

/// Of a key that occurs twice, a map keeps the last value.
template <typename Element, typename Order>
struct Codec<std::map<std::string, Element, Order>> {
    /// Through a map: its keys are written in its order, and of a key that occurs twice only the last value.
    static void copy(Reader& reader, Writer& writer) {
        std::map<std::string, Element, Order> map;
        read(reader, map);
        write(writer, map);
    }
    static constexpr Type type{.kind = Kind::map, .element = &Codec<Element>::type, .copy = copy};

    static void read(Reader& reader, std::map<std::string, Element, Order>& map) {
        map.clear();
        reader.open_object("a map");
        while (const auto key = reader.next_key()) {
            auto& element = map.insert_or_assign(map.end(), std::string(*key), Element{})->second;
            reader.begin_member_value();
            Codec<Element>::read(reader, element);
        }
    }

    static void write(Writer& writer, const std::map<std::string, Element, Order>& map) {
        writer.open_object();
        for (const auto& [key, element] : map) {
            writer.begin_member(key);
            Codec<Element>::write(writer, element);
        }
        writer.close_object();
    }
};

} // namespace tarn::json
