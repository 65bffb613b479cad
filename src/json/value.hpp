#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tarn::json {

class Reader;
class Value;
class Writer;

using Array = std::vector<Value>;
/// One member per key, in ascending byte order: the order in which every untyped object is written.
using Object = std::map<std::string, Value, std::less<>>;

template <typename T>
concept Integer = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

/// JSON that passes through without a declared shape. A number keeps its class: `std::uint64_t` for an integer that is
/// not negative, `std::int64_t` for a negative one, `double` for the rest.
class Value {
public:
    // Implicit, so that a body reads like the JSON that it stands for.
    // NOLINTBEGIN(google-explicit-constructor)
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::same_as<bool> auto flag) : content_(flag) {}
    Value(Integer auto number) {
        if (std::cmp_less(number, 0))
            content_ = static_cast<std::int64_t>(number);
        else
            content_ = static_cast<std::uint64_t>(number);
    }
    /// A number that is not finite becomes null.
    Value(double number);
    Value(const char* text) : content_(std::string(text)) {}
    Value(std::string_view text) : content_(std::string(text)) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(Array elements) : content_(std::move(elements)) {}
    Value(Object members) : content_(std::move(members)) {}
    // NOLINTEND(google-explicit-constructor)

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    [[nodiscard]] bool is_null() const { return std::holds_alternative<std::nullptr_t>(content_); }

    /// The content, or null when it is of another kind.
    template <typename Kind>
    [[nodiscard]] const Kind* get_if() const {
        return std::get_if<Kind>(&content_);
    }
    template <typename Kind>
    [[nodiscard]] Kind* get_if() {
        return std::get_if<Kind>(&content_);
    }

    /// The member with this key, or null when there is none or this is no object.
    [[nodiscard]] const Value* find(std::string_view key) const;

    bool operator==(const Value& other) const;

    static Value read(Reader& reader);
    void write(Writer& writer) const;

private:
    std::variant<std::nullptr_t, bool, std::uint64_t, std::int64_t, double, std::string, Array, Object> content_;
};

/// JSON that the client only passes on, such as a live event or a server's answer to a generic request: kept as the
/// compact text that a `Value` read from it would write. It costs about its own size, where a `Value` costs some fifty
/// bytes for each number in it, and it is read by the same rules as a `Value`, failing with the same messages.
struct Compact {
    std::string text = "null";

    bool operator==(const Compact&) const = default;
};

/// Reads the next value as `Value::read` does, and writes it as that `Value` would be written, without building it.
void copy_value(Reader& reader, Writer& writer);
/// Reads the next value as `Value::read` does, and keeps nothing of it.
void check_value(Reader& reader);

} // namespace tarn::json
