/*
 * Checks that passing JSON on through `Compact` gives the very outcome of `parse` followed by
 * `write`. Each text goes through three routes, and each result or failure message is flattened
 * into one string. The parsed route is the reference, so no expected text is spelled out.
 */
#include "json/json.hpp"

#include <gtest/gtest.h>

namespace tarn::json {
namespace {

// The prefixes keep a result apart from a failure whose message happens to be the same text.
std::string outcome_of_reading(auto read) {
    try {
        return "read " + read();
    } catch (const Failure& failure) {
        return "failed " + failure.text();
    }
}

// A compact value stands in for a `Value` wherever the client passes JSON on, so it must read, write and fail alike.
TEST(JsonCompact, ReadsWritesAndFailsAsAValueDoes) {
    // Depth is probed at its border: 127 nested arrays can be read and 128 cannot. The last text
    // reaches 128 with one object around 127 arrays.
    const std::vector<std::string> texts{
        R"( {"b":1,"a":[true,null,{"d":"x","c":-0}],"":{}} )",
        R"({"a":1,"b":2,"a":3})",
        R"({"z":{"y":1,"x":{"w":2,"v":3}},"a":[{"q":1,"p":2},{"o":1}]})",
        R"({"\n":1,"!":2,"\u0021a":3,"é":4,"e":5})",
        R"({"]":1,"\\":2,"[":3,"#":4,"\"":5,"!":6,"\u001f":7,"\t":8," ":9,"a\"":1,"a!":2,"a\\":3,"\"":0})",
        R"([1.50,1e2,-0,-0.0,18446744073709551616,-9223372036854775809,1E-7,0.1e1])",
        R"(["\u00e9\/\"\\\b\f\n\r\t\u0001\u2028", "😀"])",
        R"({"k":[[[]]],"k":{}})",
        "[]",
        "{}",
        "null",
        R"({"b":1,"a":2,)",
        R"({"b":1,"a":2}x)",
        R"({"b":1,"a":tru})",
        R"([1,"\ud800"])",
        "[\"\xff\"]",
        R"({"b":[1,2,],"a":0})",
        "",
        std::string(127, '[') + std::string(127, ']'),
        std::string(128, '[') + std::string(128, ']'),
        R"({"a":)" + std::string(127, '[') + std::string(127, ']') + "}",
    };
    for (const auto& text : texts) {
        const auto as_value = outcome_of_reading([&] { return write(parse(text)); });
        EXPECT_EQ(outcome_of_reading([&] { return decode_record_text<Compact>(text).text; }), as_value) << text;
        // `check_value` hands back no text, so the parse after it supplies something to compare.
        EXPECT_EQ(outcome_of_reading([&] {
                      Reader reader(text);
                      check_value(reader);
                      reader.finish();
                      return write(parse(text));
                  }),
                  as_value)
            << text;
    }
}

TEST(JsonCompact, IsAMemberLikeAnyOther) {
    // The nested keys come out ascending, and a null member is held as the text `null`.
    const auto holder = decode_record_text<std::map<std::string, Compact>>(R"({"x":{"b":[2],"a":1},"y":null})");
    EXPECT_EQ(write(holder), R"({"x":{"a":1,"b":[2]},"y":null})");
    EXPECT_EQ(write(Compact{}), "null");
}

} // namespace
} // namespace tarn::json
