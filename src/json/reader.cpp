/*
 * Walks a JSON text with a single cursor and hands out values as the caller asks for them,
 * building no tree. A container is opened and then asked for its next element or key until none is
 * left, which also consumes the closing bracket. Opening takes one from `nesting_budget_` and
 * closing gives it back, while `just_opened_` tells the first item check to expect no comma. A
 * fault throws, and its line and column are counted only then.
 */
#include "json/reader.hpp"

#include "base/failure.hpp"
#include "base/text.hpp"
#include "json/writer.hpp"

#include <algorithm>
#include <utility>

namespace tarn::json {

struct Reader::Container {
    char closer;
    std::string_view unfinished;
    std::string_view unseparated;
};

constexpr Reader::Container Reader::array{']', "EOF while parsing a list", "expected `,` or `]`"};
constexpr Reader::Container Reader::object{'}', "EOF while parsing an object", "expected `,` or `}`"};

// Judges by the first character alone: `nul` counts as null here, and `expect_literal` finds the
// fault.
Token Reader::peek() {
    if (!skip_white_space())
        fail_here("EOF while parsing a value");
    switch (*next_) {
    case '"':
        return Token::string;
    case 'n':
        return Token::null;
    case 't':
    case 'f':
        return Token::boolean;
    case '[':
        return Token::array;
    case '{':
        return Token::object;
    default:
        if (*next_ != '-' && (*next_ < '0' || *next_ > '9'))
            fail_ahead("expected value");
        return Token::number;
    }
}

bool Reader::accept_null() {
    if (peek() != Token::null)
        return false;
    expect_literal("null");
    return true;
}

bool Reader::read_boolean() {
    if (peek() != Token::boolean)
        fail_type("a boolean");
    const bool value = *next_ == 't';
    expect_literal(value ? "true" : "false");
    return value;
}

std::string_view Reader::read_string() {
    if (peek() != Token::string)
        fail_type("a string");
    return take_string();
}

void Reader::open_array(std::string_view expected) {
    if (peek() != Token::array)
        fail_type(expected);
    open();
}

bool Reader::next_element() {
    if (next_item(array))
        return true;
    // Gives back the level that `open` took. Otherwise the budget would count siblings too, and a
    // long flat list of small arrays would fail.
    ++nesting_budget_;
    return false;
}

void Reader::close_array() {
    // After two elements of `[1,2,3]` the comma passes this test, then `next_element` consumes it
    // and finds the 3, which is the fault. At the end of the text `next_element` reports the
    // unfinished list.
    if (skip_white_space() && *next_ != ',' && *next_ != ']')
        fail_ahead("trailing characters");
    if (next_element())
        fail_ahead("trailing characters");
}

void Reader::open_object(std::string_view expected) {
    if (peek() != Token::object)
        fail_type(expected);
    open();
}

std::optional<std::string_view> Reader::next_key() {
    if (!next_item(object)) {
        ++nesting_budget_;
        return std::nullopt;
    }
    expect_key();
    return take_string();
}

void Reader::begin_member_value() {
    if (!skip_white_space())
        fail_here(object.unfinished);
    if (!accept(':'))
        fail_ahead("expected `:`");
}

Reader::Skipped Reader::skip() {
    skip_white_space();
    const char* start = next_;
    // The closing brackets that are still due: a stack on the heap, since the text decides how deep it gets.
    std::string closers;
    std::size_t depth = 0;
    while (true) {
        switch (peek()) {
        case Token::null:
            accept_null();
            break;
        case Token::boolean:
            read_boolean();
            break;
        case Token::number:
            skip_number();
            break;
        case Token::string:
            skip_string();
            break;
        case Token::array:
        case Token::object:
            // The bracket is consumed here and not by `open`, which would charge the nesting
            // budget and so limit the depth.
            closers.push_back(*next_++ == '[' ? array.closer : object.closer);
            depth = std::max(depth, closers.size());
            just_opened_ = true;
            break;
        }
        // A closed container is itself a finished item of the one around it, so the question moves
        // outwards. After the 1 in `[[1],2]` the inner list closes, the outer one has a comma, and
        // the loop stops before the 2.
        while (!closers.empty() && !next_item(closers.back() == array.closer ? array : object))
            closers.pop_back();
        if (closers.empty())
            return {.text = {start, next_}, .depth = depth};
        if (closers.back() == object.closer) {
            expect_key();
            skip_string();
            begin_member_value();
        }
    }
}

void Reader::finish() {
    if (skip_white_space())
        fail_ahead("trailing characters");
}

void Reader::fail_here(std::string_view message) const {
    fail_at(next_, message);
}

void Reader::fail_ahead(std::string_view message) const {
    // A position is the end of what counts as read, so one more character makes the column that of
    // the offending one.
    fail_at(next_ == end_ ? end_ : next_ + 1, message);
}

void Reader::fail_at(const char* position, std::string_view message) const {
    if (source_ == Source::argument)
        fail("{}", message);
    const std::string_view read(begin_, position);
    // On the first line `rfind` gives `npos`, and adding 1 wraps it to 0.
    const auto line_start = read.rfind('\n') + 1;
    fail("{} at line {} column {}", message, std::ranges::count(read, '\n') + 1, read.size() - line_start);
}

// A plain value is read in order to quote it, so the position lies behind it, and a malformed one
// throws its own fault instead. An array or map stays unread.
void Reader::fail_type(std::string_view expected) {
    std::string found;
    switch (peek()) {
    case Token::null:
        accept_null();
        found = "null";
        break;
    case Token::boolean:
        found = fmt::format("boolean `{}`", read_boolean());
        break;
    case Token::number:
        found = describe(read_number());
        break;
    case Token::string: {
        Writer quoted;
        quoted.write_string(quote_bounded(take_string()));
        found = "string " + quoted.take();
        break;
    }
    case Token::array:
        found = "sequence";
        break;
    case Token::object:
        found = "map";
        break;
    }
    fail_here(fmt::format("invalid type: {}, expected {}", found, expected));
}

bool Reader::skip_white_space() {
    for (; next_ != end_; ++next_) {
        if (*next_ > ' ' || (*next_ != ' ' && *next_ != '\n' && *next_ != '\t' && *next_ != '\r'))
            return true;
    }
    return false;
}

void Reader::expect_literal(std::string_view literal) {
    for (const char character : literal) {
        if (next_ == end_)
            fail_here("EOF while parsing a value");
        // Advances before the result is acted on, so the column includes the wrong character:
        // `nulx` fails at column 4.
        if (*next_++ != character)
            fail_here("expected ident");
    }
}

void Reader::open() {
    ++next_;
    // The budget starts at 128 and fails on reaching 0, so 127 containers can be open at once.
    if (--nesting_budget_ == 0)
        fail_here(nesting_fault);
    just_opened_ = true;
}

bool Reader::next_item(const Container& container) {
    const bool first = std::exchange(just_opened_, false);
    if (!skip_white_space())
        fail_here(container.unfinished);
    // Tried before the comma, so `[]` and `[1]` end here. In `[1,]` the comma is consumed first,
    // and the bracket behind it is then the fault.
    if (accept(container.closer))
        return false;
    if (first)
        return true;
    if (!accept(','))
        fail_ahead(container.unseparated);
    if (!skip_white_space())
        fail_here("EOF while parsing a value");
    if (*next_ == container.closer)
        fail_ahead("trailing comma");
    return true;
}

void Reader::expect_key() const {
    if (*next_ != '"')
        fail_ahead("key must be a string");
}

} // namespace tarn::json
