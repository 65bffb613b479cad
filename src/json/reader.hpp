#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tarn::json {

/// Where a text comes from. It decides how a fault in it is worded.
enum class Source {
    /// A server's answer or a file: the message ends with a line and a column.
    document,
    /// A command's argument: the page passed a value and never saw a text, so a position would mean nothing to it.
    argument,
};

enum class Token { null, boolean, number, string, array, object };

using Number = std::variant<std::uint64_t, std::int64_t, double>;

/// Pulls values out of a JSON text in the order in which they stand. The first fault throws `Failure`.
///
/// An `expected` parameter completes the message "invalid type: ..., expected " for a value of another kind.
class Reader {
public:
    /// The container that would open this level of nesting fails, with `nesting_fault`.
    static constexpr int nesting_limit = 128;
    static constexpr std::string_view nesting_fault = "recursion limit exceeded";

    explicit Reader(std::string_view text, Source source = Source::document) : Reader(text, text, source) {}
    /// Reads `part`, a piece of `text`, and places its faults in the whole text.
    Reader(std::string_view text, std::string_view part, Source source = Source::document)
        : begin_(text.data()), next_(part.data()), end_(part.data() + part.size()), source_(source) {}

    [[nodiscard]] Source source() const { return source_; }
    /// How many bytes of the text are left to read.
    [[nodiscard]] std::size_t unread() const { return static_cast<std::size_t>(end_ - next_); }

    /// The kind of the next value, which stays unread.
    Token peek();

    /// Reads the next value only if it is null.
    bool accept_null();
    bool read_boolean();
    Number read_number(std::string_view expected = "a number");
    std::int64_t read_signed(std::int64_t lowest, std::int64_t highest, std::string_view expected);
    std::uint64_t read_unsigned(std::uint64_t highest, std::string_view expected);
    double read_float();
    /// The view lasts until the next string or key is read.
    std::string_view read_string();

    void open_array(std::string_view expected);
    /// Whether another element follows. When none does, the array has been closed.
    bool next_element();
    /// Closes an array that may hold no further element.
    void close_array();

    void open_object(std::string_view expected);
    /// The next member's key, valid like a string; `begin_member_value` comes next. Without one, the object is closed.
    std::optional<std::string_view> next_key();
    void begin_member_value();

    struct Skipped {
        std::string_view text;
        /// How deeply its arrays and objects nest: 0 for a plain value.
        std::size_t depth;
    };
    /// Passes over the next value, checking only its grammar. Any depth is fine.
    Skipped skip();

    /// Makes sure that only white space is left.
    void finish();

    /// Fails at the last character that was read.
    [[noreturn]] void fail_here(std::string_view message) const;
    /// Fails because the next value is of the wrong kind.
    [[noreturn]] void fail_type(std::string_view expected);

private:
    struct Container;
    static const Container array;
    static const Container object;

    /// Fails at the character that would be read next.
    [[noreturn]] void fail_ahead(std::string_view message) const;
    [[noreturn]] void fail_at(const char* position, std::string_view message) const;
    [[noreturn]] void fail_number(const Number& found, std::string_view expected) const;
    static std::string describe(const Number& number);

    /// Passes over white space and tells whether anything follows it.
    bool skip_white_space();
    bool accept(char character) {
        const bool found = next_ != end_ && *next_ == character;
        next_ += found ? 1 : 0;
        return found;
    }
    void expect_literal(std::string_view literal);

    void open();
    bool next_item(const Container& container);
    void expect_key() const;

    /// Passes over a number, and tells whether it has neither fraction nor exponent.
    bool skip_number();
    void skip_digits();

    /// The string whose opening quotation mark comes next.
    std::string_view take_string();
    void skip_string();
    char take_string_character();
    char32_t take_escape();
    char32_t take_hex_unit();
    char32_t complete_surrogate_pair(char32_t leading);

    const char* begin_;
    const char* next_;
    const char* end_;
    Source source_;
    /// Bounds the recursion of whoever builds values from this reader.
    int nesting_budget_ = nesting_limit;
    /// True between an opening bracket and its first item, where no comma belongs.
    bool just_opened_ = false;
    std::string unescaped_;
};

} // namespace tarn::json
