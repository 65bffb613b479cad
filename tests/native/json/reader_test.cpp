/*
 * Pins down what the JSON reader accepts, how it words each refusal and where it places the fault.
 * Texts go either through `parse`, which builds a value, or through `decode_record_text<Raw>`,
 * which skips over the value and keeps its text. Both must agree on grammar, but only the first
 * applies the limits on number range, Unicode and nesting. The last test reads single numbers into
 * C++ types, where the width of the type is the limit.
 */
#include "json/json.hpp"

#include "support/failure_of.hpp"

#include <gtest/gtest.h>

namespace tarn::json {
namespace {

using testing::failure_of;

struct Case {
    // `expected` is the written form in the first test and the failure message in the others.
    std::string text;
    std::string expected;
};

std::string nested_arrays(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonReader, ReadsValuesIntoTheirCanonicalForm) {
    // Keys are ordered by their bytes, so `B` precedes `a` and `é` comes last, and a repeated key
    // keeps its last value. A whole number outside the 64-bit ranges becomes a float, as does
    // `-0`, which would lose its sign as an integer. Numbers too small for a double become zero:
    // 400 zeros after the point make the last digit 1e-401, and `e+10` lifts it only to 1e-391.
    const std::vector<Case> cases{
        {" \t\r\n[ null , true,false, { } , [ ] ]\n", "[null,true,false,{},[]]"},
        {R"({"b":1,"é":2,"ab":3,"a":4,"B":5,"b":[6]})", R"({"B":5,"a":4,"ab":3,"b":[6],"é":2})"},
        {R"("\"\\\/\b\f\n\r\t\u0000\u00e9\u20AC\ud83d\ude00")", R"("\"\\/\b\f\n\r\t\u0000é€😀")"},
        {R"({"\u006b":"\u0076"})", R"({"k":"v"})"},
        {"[0,-0,-1,1.50,1E2,1e+2,25e-1]", "[0,-0.0,-1,1.5,100.0,100.0,2.5]"},
        {"[18446744073709551615,18446744073709551616]", "[18446744073709551615,1.8446744073709552e+19]"},
        {"[-9223372036854775808,-9223372036854775809]", "[-9223372036854775808,-9.223372036854776e+18]"},
        {"[1e-400,-1e-400,0e999,5e-324,1e-99999999999999999999]", "[0.0,-0.0,0.0,5e-324,0.0]"},
        {"0." + std::string(400, '0') + "1e+10", "0.0"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(write(parse(text)), expected);
}

TEST(JsonReader, WordsAFaultOfGrammarAlikeWhetherItReadsOrSkips) {
    // Columns count bytes from 1 and start again on each line. A wrong byte is named by its own
    // column: in `[nulL]` the `L` is the fifth. When the text ends early, the column is the number
    // of bytes on the last line, hence 0 for the empty text and 1 for the space after a newline. A
    // byte order mark is not skipped, so it counts as a wrong first byte.
    const std::vector<Case> cases{
        {"", "EOF while parsing a value at line 1 column 0"},
        {" \n ", "EOF while parsing a value at line 2 column 1"},
        {"[1", "EOF while parsing a list at line 1 column 2"},
        {"[1,", "EOF while parsing a value at line 1 column 3"},
        {"{", "EOF while parsing an object at line 1 column 1"},
        {R"({"a")", "EOF while parsing an object at line 1 column 4"},
        {R"("abc)", "EOF while parsing a string at line 1 column 4"},
        {R"("a\)", "EOF while parsing a string at line 1 column 3"},
        {R"("\u12)", "EOF while parsing a string at line 1 column 5"},
        {"tru", "EOF while parsing a value at line 1 column 3"},
        {"-", "EOF while parsing a value at line 1 column 1"},
        {"<html>", "expected value at line 1 column 1"},
        {"\ufeff{}", "expected value at line 1 column 1"},
        {"[,1]", "expected value at line 1 column 2"},
        {"[nulL]", "expected ident at line 1 column 5"},
        {"[1 2]", "expected `,` or `]` at line 1 column 4"},
        {"[[] []]", "expected `,` or `]` at line 1 column 5"},
        {"[1}", "expected `,` or `]` at line 1 column 3"},
        {R"({"a":1])", "expected `,` or `}` at line 1 column 7"},
        {R"({"a" 1})", "expected `:` at line 1 column 6"},
        {"{a:1}", "key must be a string at line 1 column 2"},
        {"[1,\n ]", "trailing comma at line 2 column 2"},
        {R"({"a":1,})", "trailing comma at line 1 column 8"},
        {"{} {}", "trailing characters at line 1 column 4"},
        {"01", "invalid number at line 1 column 2"},
        {"[1.]", "invalid number at line 1 column 4"},
        {"[1e+]", "invalid number at line 1 column 5"},
        {R"("\x")", "invalid escape at line 1 column 3"},
        {R"("\u12g4")", "invalid escape at line 1 column 7"},
        {"\"a\tb\"", R"(control character (\u0000-\u001F) found while parsing a string at line 1 column 3)"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(failure_of([&] { parse(each.text); }), each.expected) << each.text;
        // Text that is merely skipped is still checked for grammar, with the same words and
        // position.
        EXPECT_EQ(failure_of([&] { decode_record_text<Raw>(each.text); }), each.expected) << each.text;
    }
}

TEST(JsonReader, RefusesWhatNoValueCanHoldButSkipsIt) {
    // These texts are well formed by the grammar but have no value. The long number is 1e400 times
    // 1e-5, still beyond a double, and its column 404 is its whole length. A surrogate fault is
    // placed at the last hex digit that settles it: column 7 for a low half that comes first,
    // column 13 when the second escape fails to complete the pair. The raw bytes cover an invalid
    // byte, an overlong form, an encoded surrogate and a sequence cut short.
    const std::vector<Case> cases{
        {"1e309", "number out of range at line 1 column 5"},
        {"1" + std::string(400, '0') + "e-5", "number out of range at line 1 column 404"},
        {R"("\ud800")", "lone surrogate in hex escape at line 1 column 7"},
        {R"("\udc00\ud800")", "lone surrogate in hex escape at line 1 column 7"},
        {R"("\ud800\u0041")", "lone surrogate in hex escape at line 1 column 13"},
        {"\"a\xff\"", "invalid unicode code point at line 1 column 3"},
        {"\"\xc0\xaf\"", "invalid unicode code point at line 1 column 2"},
        {"\"\xed\xa0\x80\"", "invalid unicode code point at line 1 column 2"},
        {"{\"\xe2\x82\":1}", "invalid unicode code point at line 1 column 3"},
        {nested_arrays(128), "recursion limit exceeded at line 1 column 128"},
        {nested_arrays(100'000), "recursion limit exceeded at line 1 column 128"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(failure_of([&] { parse(each.text); }), each.expected);
        EXPECT_EQ(decode_record_text<Raw>(each.text).text, each.text);
    }
    // Skipping has no nesting limit, so what stops this text is its end, not its depth.
    EXPECT_EQ(failure_of([] { decode_record_text<Raw>(std::string(100'000, '[')); }),
              "EOF while parsing a list at line 1 column 100000");
}

TEST(JsonReader, GivesTheNestingBudgetBackWhenAContainerCloses) {
    // Each element is 126 deep, an object around 125 arrays, and the outer array makes 127, the
    // deepest that can be read. If closing gave nothing back, the second element would start with
    // the budget already spent.
    const auto deepest = R"({"a":)" + nested_arrays(125) + "}";
    const auto text = "[" + deepest + "," + deepest + "]";
    EXPECT_EQ(write(parse(text)), text);
}

TEST(JsonReader, HoldsIntegersToTheirWidth) {
    EXPECT_EQ(decode_record_text<std::uint16_t>("65535"), 65535);
    EXPECT_EQ(decode_record_text<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(decode_record_text<double>("-3"), -3.0);

    // The first argument serves only to name the type, which spares the calls an explicit template
    // argument on a lambda. With `Source::argument` the messages carry no line and column.
    const auto fault = []<typename T>(T /*kind*/, std::string_view text) {
        return failure_of([&] { decode_record_text<T>(text, Source::argument); });
    };
    EXPECT_EQ(fault(std::uint16_t{}, "65536"), "invalid value: integer `65536`, expected u16");
    EXPECT_EQ(fault(std::uint32_t{}, "4294967296"), "invalid value: integer `4294967296`, expected u32");
    EXPECT_EQ(fault(std::uint64_t{}, "-1"), "invalid value: integer `-1`, expected u64");
    EXPECT_EQ(fault(std::int64_t{}, "9223372036854775808"),
              "invalid value: integer `9223372036854775808`, expected i64");
    // A fraction part rules out an integer type even when it is zero, whereas the whole number
    // `-3` above is accepted as a double.
    EXPECT_EQ(fault(std::int64_t{}, "2.0"), "invalid type: floating point `2.0`, expected i64");
    EXPECT_EQ(fault(std::int64_t{}, R"("2\n")"), R"(invalid type: string "2\n", expected i64)");
    EXPECT_EQ(fault(double{}, "true"), "invalid type: boolean `true`, expected f64");
}

} // namespace
} // namespace tarn::json
