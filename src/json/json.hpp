#pragma once

// Everything that the rest of the program needs of JSON: records, untyped values, and the ways in and out.

#include "base/failure.hpp"
#include "json/record.hpp"

namespace tarn::json {

/// Reads a whole text as exactly one `T`: a record, a `Value`, or any other type that a member can have. Throws
/// `Failure` with the reader's message, line and column.
template <typename T>
T decode_record_text(std::string_view text, Source source = Source::document) {
    Reader reader(text, source);
    T result{};
    Codec<T>::read(reader, result);
    reader.finish();
    return result;
}

inline Value parse(std::string_view text) {
    return decode_record_text<Value>(text);
}

/// For a text that need not be JSON, such as the body of a server's refusal.
inline Value parse_or_null(std::string_view text) {
    try {
        return parse(text);
    } catch (const Failure&) {
        return nullptr;
    }
}

/// A record's members come in their declared order, an untyped object's in ascending order.
template <typename T>
std::string write(const T& value, Layout layout = Layout::compact) {
    Writer writer(layout);
    Codec<T>::write(writer, value);
    return writer.take();
}

/// Anything that can be written, as an untyped value.
template <typename T>
Value to_value(const T& source) {
    if constexpr (std::convertible_to<const T&, Value>)
        return source;
    else
        return parse(write(source));
}

/// Anything that can be written, as the text that its untyped value would write: keys ascending, and of a key that
/// occurs twice the last. This is how a record becomes a request body. It never builds that value, which would cost
/// some fifty bytes for each number of a server's value that the page sends back.
template <typename T>
std::string write_sorted(const T& source) {
    if constexpr (std::convertible_to<const T&, Value>)
        return write(Value(source));
    else {
        const auto text = write(source);
        Reader reader(text);
        Writer sorted;
        sorted.forecast(text.size());
        copy_value(reader, sorted);
        reader.finish();
        return sorted.take();
    }
}

inline Value object() {
    return Object{};
}

/// An object from keys and values in turn: `json::object("userId", id, "force", true)`. See `to_value` for the values.
template <typename T, typename... Rest>
Value object(std::string_view key, const T& value, const Rest&... rest) {
    auto result = object(rest...);
    result.template get_if<Object>()->emplace(key, to_value(value));
    return result;
}

} // namespace tarn::json
