/*
 * Builds, compares, searches, reads and writes JSON of no declared shape. Reading picks the
 * variant's alternative by the next token, and writing picks the codec by the alternative held;
 * arrays and objects go through their containers' codecs.
 */
#include "json/value.hpp"

#include "json/codec.hpp"

#include <cmath>

namespace tarn::json {

// NaN and the infinities leave the content at its first alternative, null.
Value::Value(double number) {
    if (std::isfinite(number))
        content_ = number;
}

// Out of line, so that the variant's machinery is compiled once.
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

// The alternatives must match too: an integer 1 does not equal a `double` 1.0.
bool Value::operator==(const Value& other) const {
    return content_ == other.content_;
}

const Value* Value::find(std::string_view key) const {
    const auto* members = get_if<Object>();
    if (members == nullptr)
        return nullptr;
    // The map's transparent comparison spares building a `std::string` for the key.
    const auto found = members->find(key);
    return found == members->end() ? nullptr : &found->second;
}

Value Value::read(Reader& reader) {
    Value value;
    switch (reader.peek()) {
    case Token::null:
        reader.accept_null();
        break;
    case Token::boolean:
        value.content_ = reader.read_boolean();
        break;
    case Token::number:
        std::visit([&](auto number) { value.content_ = number; }, reader.read_number());
        break;
    case Token::string:
        value.content_.emplace<std::string>(reader.read_string());
        break;
    case Token::array:
        // The array is filled in place, inside the value that is returned.
        Codec<Array>::read(reader, value.content_.emplace<Array>());
        break;
    case Token::object:
        Codec<Object>::read(reader, value.content_.emplace<Object>());
        break;
    }
    return value;
}

void Value::write(Writer& writer) const {
    std::visit([&]<typename Kind>(const Kind& content) { Codec<Kind>::write(writer, content); }, content_);
}

} // namespace tarn::json
