/*
 * Checks the exact text that `write` produces for floats, strings, containers and objects built in
 * C++. Several cases also read the result back, so reader and writer are held to each other.
 * Layout is chosen by an argument: compact unless `Layout::pretty` is given.
 */
#include "json/json.hpp"

#include <gtest/gtest.h>

namespace tarn::json {
namespace {

TEST(JsonWriter, WritesFloatsInTheirShortestForm) {
    using Limits = std::numeric_limits<double>;
    // Plain digits serve from 0.00001 up to just below 1e16; smaller and larger magnitudes take an
    // exponent, signed in both directions. A whole number keeps `.0` so that it reads back as a
    // float. Infinity and NaN have no JSON spelling and become null.
    const std::vector<std::pair<double, std::string>> cases{
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {20, "20.0"},
        {-12.5, "-12.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.00001, "0.00001"},
        {-0.000012345678901234568, "-0.000012345678901234568"},
        {0.000001, "1e-6"},
        {0.00000015, "1.5e-7"},
        {1e15, "1000000000000000.0"},
        {9999999999999998.0, "9999999999999998.0"},
        {1e16, "1e+16"},
        {1e100, "1e+100"},
        {Limits::lowest(), "-1.7976931348623157e+308"},
        {Limits::infinity(), "null"},
        {Limits::quiet_NaN(), "null"},
    };
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(write(number), expected);
}

// Strings are scanned a word at a time, so every case is tried at every place in a word and in the tail.
TEST(JsonWriter, EscapesOnlyWhatItMustWhereverItStands) {
    // DEL, U+2028 and other non-ASCII characters pass unescaped. Control characters without a
    // short escape take four lowercase hex digits.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"\"", R"(\")"},
        {"\\", R"(\\)"},
        {"\b\t\n\f\r", R"(\b\t\n\f\r)"},
        {std::string(1, '\0'), R"(\u0000)"},
        {"\x0b\x1f", R"(\u000b\u001f)"},
        {" !#/[]\x7f", " !#/[]\x7f"},
        {"é\u2028😀", "é\u2028😀"},
    };
    for (const auto& [text, escaped] : cases) {
        // The filler is 17 bytes in all, so `place` moves the text from the very start to the very
        // end.
        for (std::size_t place = 0; place <= 17; ++place) {
            const auto padded = [&](const std::string& middle) {
                return std::string(place, 'x') + middle + std::string(17 - place, 'y');
            };
            const auto json = '"' + padded(escaped) + '"';
            EXPECT_EQ(write(padded(text)), json);
            EXPECT_EQ(decode_record_text<std::string>(json), padded(text));
        }
    }
}

TEST(JsonWriter, ReplacesBytesThatAreNotUtf8) {
    // A sequence cut short yields one replacement for all its bytes, and the quote after
    // `\xe2\x82` is not swallowed but escaped as usual.
    EXPECT_EQ(write(std::string("a\xff-\xe2\x82\"\xf0\x9f")), "\"a\ufffd-\ufffd\\\"\ufffd\"");
}

TEST(JsonWriter, IndentsThePrettyForm) {
    EXPECT_EQ(write(parse(R"({"a":[],"b":{},"c":[{"d":null},[1,2]]})"), Layout::pretty), R"({
  "a": [],
  "b": {},
  "c": [
    {
      "d": null
    },
    [
      1,
      2
    ]
  ]
})");
}

TEST(JsonWriter, WritesALongListThatOutgrowsItsForecast) {
    std::string text = "[0";
    for (std::size_t length = 0; length < 3000; ++length)
        text += ",\"" + std::string(length, 'x') + '"';
    text += ']';
    // The text is about 4.5 million bytes, so the comparison is a plain truth test, which does not
    // print both sides on failure.
    EXPECT_TRUE(write(parse(text)) == text);
}

TEST(JsonWriter, BuildsAnObjectFromAnyWritableValues) {
    // Arguments alternate between key and value. Keys come out sorted, and an empty optional
    // becomes null instead of being left out.
    const auto body = object("text", "a", "flag", true, "count", -2, "absent", std::optional<std::string>{}, "list",
                             std::vector<std::string>{"x"}, "inner", object());
    EXPECT_EQ(write(body), R"({"absent":null,"count":-2,"flag":true,"inner":{},"list":["x"],"text":"a"})");
    EXPECT_EQ(object("n", std::int64_t{2}), parse(R"({"n":2})"));
}

} // namespace
} // namespace tarn::json
