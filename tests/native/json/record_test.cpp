/*
 * Checks how C++ structs declared with `TARN_RECORD` are read from JSON and written back. The
 * field types carry the rules for absent and null members, so the small records below combine
 * them. Nearly every case runs through `expect_outcomes`, which decodes a text twice, once into
 * the record and once into `Written<Record>`, and holds both to the same text or failure. The
 * remaining tests cover the array shape, members that a record does not declare, the pretty layout
 * and sorted keys.
 */
#include "json/json.hpp"

#include "support/failure_of.hpp"

#include <gtest/gtest.h>

namespace tarn::json {
namespace {

struct Ticket {
    std::string ticket;
    std::optional<std::string> expiresAt;
};
// The order listed here is both the order in which members are written and the order of elements
// when the record arrives as an array.
TARN_RECORD(Ticket, ticket, expiresAt)

struct Tickets {
    std::vector<Ticket> items;
};
TARN_RECORD(Tickets, items)

struct Settings {
    // The initializer does not make the member optional: `{"operator":{}}` fails for want of
    // `enabled`. It shows only where a whole `Settings` is built by default, as when a `Document`
    // comes without `operator`.
    bool enabled = true;
    // Absence gives 352, but an explicit null is refused.
    Defaulted<std::uint32_t> width{352};
    // Absence and null both give an empty list, which is then written as `[]`.
    ListOrEmpty<std::int64_t> days;
};
TARN_RECORD(Settings, enabled, width, days)

struct Roster {
    ListOrEmpty<Ticket> items;
    std::string status;
    std::optional<std::string> summary;
};
TARN_RECORD(Roster, items, status, summary)

struct Document {
    Value values;
    std::optional<std::vector<std::string>> output;
    // Absence and null both leave the member out when written, whereas an empty `std::optional` is
    // written as null.
    Omittable<bool> force;
    Defaulted<std::map<std::string, std::string>> tokens;
    // The trailing underscore keeps the name clear of the C++ keyword; the JSON key is `operator`.
    Defaulted<Settings> operator_;
};
TARN_RECORD(Document, values, output, force, tokens, operator_)

struct Answer {
    std::string token;
    // An empty note is left out when written, so a record that was just read shows only its token.
    Unread<std::string> note;
};
TARN_RECORD(Answer, token, note)

struct Kept {
    std::string id;
    std::optional<std::string> label;
    Omittable<std::string> note;
    // Holds the undeclared members and is no member itself: a JSON key spelled `others` is kept
    // like any other unknown key.
    OtherMembers others;
};
TARN_RECORD(Kept, id, label, note, others)

struct KeptOuter {
    std::vector<Kept> items;
    OtherMembers others;
};
TARN_RECORD(KeptOuter, items, others)

using Cases = std::vector<std::pair<std::string, std::string>>;

/// Each text is expected to give either the record, written again, or the failure's message; and so is it when the
/// record is only handed on, written as it is read.
template <typename Record>
void expect_outcomes(const Cases& cases) {
    // Both passes share one expectation, so a case cannot hold for the record and differ for the
    // text handed on.
    for (const auto& each : cases) {
        std::string written;
        const auto failure = testing::failure_of([&] { written = write(decode_record_text<Record>(each.first)); });
        // A written record has at least its braces, so an empty string means that reading failed.
        // The label is cut to 100 bytes because some texts are 200,000 bytes long.
        EXPECT_EQ(written.empty() ? failure : written, each.second) << each.first.substr(0, 100);
        std::string copied;
        const auto copy_failure =
            testing::failure_of([&] { copied = write(decode_record_text<Written<Record>>(each.first)); });
        EXPECT_EQ(copied.empty() ? copy_failure : copied, each.second) << "handed on: " << each.first.substr(0, 100);
    }
}

TEST(JsonRecord, MatchesKeysExactlyAndSkipsTheRest) {
    // Far beyond the 127 levels a `Value` may have, yet accepted, because the member holding it is
    // unknown and only skipped.
    const auto deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Keys are compared after their escapes are resolved, and with regard to case. A repeated
    // field is refused as soon as its key has been read: column 22 is the closing quote of the
    // second `ticket`, so the `!` after it is never reached. Unknown keys may repeat, but their
    // values must still be valid JSON, as `nope` shows.
    expect_outcomes<Ticket>({
        {R"({"expiresAt":"b","x":{"ticket":1},"x":2,"ticket":"a"})", R"({"ticket":"a","expiresAt":"b"})"},
        {R"({"t\u0069cket":"a"})", R"({"ticket":"a","expiresAt":null})"},
        {R"({"x":)" + deep + R"(,"ticket":"a"})", R"({"ticket":"a","expiresAt":null})"},
        {R"({"Ticket":"a"})", "missing field `ticket` at line 1 column 14"},
        {R"({"ticket":"a","ticket":!})", "duplicate field `ticket` at line 1 column 22"},
        {R"({"expiresAt":null,"expiresAt":null})", "duplicate field `expiresAt` at line 1 column 29"},
        {R"({"ticket":"a","x":nope})", "expected ident at line 1 column 20"},
        {R"({"ticket":null})", "invalid type: null, expected a string at line 1 column 14"},
        {R"({"ticket":{}})", "invalid type: map, expected a string at line 1 column 10"},
        {R"({"ticket":[]})", "invalid type: sequence, expected a string at line 1 column 10"},
        {"null", "invalid type: null, expected struct Ticket at line 1 column 4"},
    });
}

TEST(JsonRecord, ReadsTheArrayShape) {
    // An optional field may be absent from an object but not from an array, so `["a"]` is one
    // element short. Elements beyond the last field are refused too.
    expect_outcomes<Ticket>({
        {R"(["a",null])", R"({"ticket":"a","expiresAt":null})"},
        {R"(["a"])", "invalid length 1, expected struct Ticket with 2 elements at line 1 column 5"},
        {R"(["a","b","c"])", "trailing characters at line 1 column 10"},
        {R"(["a","b",])", "trailing comma at line 1 column 10"},
        {R"(["a","b")", "EOF while parsing a list at line 1 column 8"},
    });
    expect_outcomes<Tickets>({{"[]", "invalid length 0, expected struct Tickets with 1 element at line 1 column 2"}});
    // Fields with a default or an empty list to fall back on may be cut off the end of an array,
    // which is why `[false]` is enough here.
    expect_outcomes<Settings>({
        {"[false]", R"({"enabled":false,"width":352,"days":[]})"},
        {"[false,1,null]", R"({"enabled":false,"width":1,"days":[]})"},
        {"[]", "invalid length 0, expected struct Settings with 3 elements at line 1 column 2"},
    });
    // A short array is counted up to the first field that it cannot leave out.
    expect_outcomes<Roster>({
        {"[]", "invalid length 1, expected struct Roster with 3 elements at line 1 column 2"},
        {R"([[],"live"])", "invalid length 2, expected struct Roster with 3 elements at line 1 column 11"},
        {R"([null,"live",null])", R"({"items":[],"status":"live","summary":null})"},
    });
    // What the client notes for itself has no element: a server's array holds only what it sends.
    expect_outcomes<Answer>({
        {R"(["a"])", R"({"token":"a"})"},
        {"[]", "invalid length 0, expected struct Answer with 1 element at line 1 column 2"},
        {R"(["a","note"])", "trailing characters at line 1 column 6"},
    });
}

TEST(JsonRecord, KeepsEachPresenceRule) {
    expect_outcomes<Tickets>({
        {"{}", "missing field `items` at line 1 column 2"},
        {R"({"items":null})", "invalid type: null, expected a sequence at line 1 column 13"},
        {"{\"items\":[[\"a\",null],\n{}]}", "missing field `ticket` at line 2 column 2"},
    });
    expect_outcomes<Settings>({
        {R"({"enabled":false,"days":null})", R"({"enabled":false,"width":352,"days":[]})"},
        {R"({"enabled":true,"days":[-1],"width":4294967295})", R"({"enabled":true,"width":4294967295,"days":[-1]})"},
        {R"({"enabled":true,"width":null})", "invalid type: null, expected u32 at line 1 column 28"},
    });

    // How an absent `operator` is written, with the closing brace of the document, since it is the
    // last field.
    const std::string defaults = R"("operator":{"enabled":true,"width":352,"days":[]}})";
    // Keys of a map may repeat, and the last value wins, while a repeated field of a record is a
    // failure. The nesting limit covers the record as well: its own brace and 127 brackets make
    // 128 levels, and with ten bytes before the first bracket the fault falls in column 137.
    expect_outcomes<Document>({
        {R"({"values":null,"force":null})", R"({"values":null,"output":null,"tokens":{},)" + defaults},
        {R"({"values":1,"output":[],"force":false,"tokens":{"b":"1","a":"2","b":"3"}})",
         R"({"values":1,"output":[],"force":false,"tokens":{"a":"2","b":"3"},)" + defaults},
        {"{}", "missing field `values` at line 1 column 2"},
        {R"({"values":1,"operator":{}})", "missing field `enabled` at line 1 column 25"},
        {R"({"values":1,"tokens":[]})", "invalid type: sequence, expected a map at line 1 column 21"},
        {R"({"values":)" + std::string(127, '['), "recursion limit exceeded at line 1 column 137"},
        // Keys out of the declared order, around absent ones.
        {R"({"tokens":{"a":"1"},"force":true,"values":[1]})",
         R"({"values":[1],"output":null,"force":true,"tokens":{"a":"1"},)" + defaults},
        {R"({"force":null,"operator":{"days":[2],"enabled":false},"values":{}})",
         R"({"values":{},"output":null,"tokens":{},"operator":{"enabled":false,"width":352,"days":[2]}})"},
    });
    // Elements of one list may mix the object and the array shape; both are written as objects.
    expect_outcomes<Roster>({
        {R"({"status":"s","items":[{"expiresAt":"e","ticket":"t"},["u",null]]})",
         R"({"items":[{"ticket":"t","expiresAt":"e"},{"ticket":"u","expiresAt":null}],"status":"s","summary":null})"},
        {R"({"summary":"m","status":"s"})", R"({"items":[],"status":"s","summary":"m"})"},
    });
    // What the client notes for itself cannot be set, nor refused, by what it reads.
    expect_outcomes<Answer>({
        {R"({"token":"a","note":"from the server"})", R"({"token":"a"})"},
        {R"({"note":{"deep":[5]},"token":"a"})", R"({"token":"a"})"},
        {R"({"token":"a","note":5})", R"({"token":"a"})"},
    });
    // Only reading ignores the note; one set in C++ is written.
    EXPECT_EQ(write(Answer{.token = "a", .note = "kept"}), R"({"token":"a","note":"kept"})");
}

TEST(JsonRecord, KeepsTheMembersThatItDoesNotDeclareWhereTheyStood) {
    expect_outcomes<Kept>({
        {R"({"version":2,"id":"a","color":{"r":[1.50,-0]},"label":null,"x":"\u00e9","x":1e2})",
         R"({"version":2,"id":"a","color":{"r":[1.50,-0]},"label":null,"x":"\u00e9","x":1e2})"},
        // One that stood after a field that is left out follows the field before it.
        {R"({"id":"a","label":"b","tail":true})", R"({"id":"a","label":"b","tail":true})"},
        {R"({"label":"b","id":"a","tail":true})", R"({"id":"a","tail":true,"label":"b"})"},
        {R"({"id":"a","note":"n","others":[]})", R"({"id":"a","label":null,"note":"n","others":[]})"},
        {R"({"id":"a","x":nope})", "expected ident at line 1 column 16"},
        {R"(["a",null,"n"])", R"({"id":"a","label":null,"note":"n"})"},
    });
    // The inner and the outer record each keep their own unknown members. The absent `label` is
    // written as null after `notes`, because `notes` is tied to `id`.
    const std::string nested = R"({"profileGroups":[],"items":[{"id":"a","notes":"n"}],"version":3})";
    expect_outcomes<KeptOuter>(
        {{nested, R"({"profileGroups":[],"items":[{"id":"a","notes":"n","label":null}],"version":3})"}});

    Writer pretty(Layout::pretty);
    // Laid out as the writer lays out its own, so that a page's line or a pretty file stays in one form.
    Codec<KeptOuter>::write(pretty, decode_record_text<KeptOuter>(R"({"v":{"a": [1, {}, "\" ,:[]"]},"items":[]})"));
    // The string holds a quote, a comma, a colon and brackets, which must pass as text and not
    // start new lines.
    EXPECT_EQ(pretty.take(),
              "{\n  \"v\": {\n    \"a\": [\n      1,\n      {},\n      \"\\\" ,:[]\"\n    ]\n  },\n  \"items\": []\n}");
    // Whitespace between the tokens of a kept member is dropped, though the tokens keep their
    // spelling.
    EXPECT_EQ(write(decode_record_text<KeptOuter>("{\"v\":\n  [\n    1\n  ],\n\"items\":[]}")),
              R"({"v":[1],"items":[]})");
}

TEST(JsonRecord, BecomesARequestBodyWithAscendingKeys) {
    // Sorting reaches into the nested record, where `days` moves ahead of `enabled` against the
    // declared order. The unset `force` stays out, and the `1.0` remains a float.
    const Document document{.values = object("b", 1.0, "a", 2)};
    EXPECT_EQ(write_sorted(document), R"({"operator":{"days":[],"enabled":true,"width":352},"output":null,"tokens":{},)"
                                      R"("values":{"a":2,"b":1.0}})");
}

} // namespace
} // namespace tarn::json
