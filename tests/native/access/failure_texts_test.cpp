/*
 * Runs three readers of failure texts over tables of inputs: one takes members out of a JSON error
 * body, one takes two identities out of a sentence, and one tells whether a message means a
 * refused session. The first two return optionals, and the tests join these into one string with
 * "-" for an absent part.
 */
#include "access/failure_texts.hpp"

#include "json/json.hpp"

#include <gtest/gtest.h>

namespace tarn {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

// In the second case the code is a number and is dropped, the last of the two messages wins, and
// null details still count as present: "- last null". Text after the object voids the whole body.
TEST(FailureTexts, AnErrorBodyGivesTheMembersThatAreOfTheRightKind) {
    for (const auto& [body, members] : Cases{
             {R"({"code":"c","message":"m","details":{"a":1}})", R"(c m {"a":1})"},
             {R"({"code":7,"message":"first","message":"last","details":null})", "- last null"},
             {R"({"code":"c"} trailing)", "- - -"},
             {R"(["code","message"])", "- - -"},
             {"", "- - -"},
         }) {
        const auto [code, message, details] = read_api_error_body(body);
        EXPECT_EQ(code.value_or("-") + " " + message.value_or("-") + " " + (details ? json::write(*details) : "-"),
                  members);
    }
}

// The saved identity ends at a comma, so "a.1" keeps its dot; the presented one ends at a dot, so
// "b,2" keeps its comma.
TEST(FailureTexts, TheMismatchTextGivesBothIdentities) {
    for (const auto& [text, identities] : Cases{
             {"Pinned server identity mismatch. Saved identity a1, presented identity b2. Replace trust.", "a1 b2"},
             {"Saved identity  a.1 ,x, presented identity  b,2 ", "a.1 b,2"},
             {"Saved identity a Saved identity c, presented identity .", "a -"},
             {"Saved identity , presented identity b", "- b"},
             {"Saved identity a", "- -"},
             {"x, presented identity b. Saved identity a", "- -"},
         }) {
        const auto [saved, presented] = extract_mismatch_fingerprints(text);
        EXPECT_EQ(saved.value_or("-") + " " + presented.value_or("-"), identities) << text;
    }
}

TEST(FailureTexts, ARefusedSessionIsALeading401OrOneOfItsCodes) {
    for (const auto* text : {"401 ", "401 {}", "403 SESSION_Invalid", "x authorization_failed", "refresh_rejected"})
        EXPECT_TRUE(is_auth_failure_message(text)) << text;
    // A 401 counts only at the start and as a whole number, so "4010 x" does not match.
    for (const auto* text : {"", "403 forbidden", "500 upstream said 401 ", "4010 x", "expected value at column 401",
                             "error sending request for url (https://server:4010/api/health)"})
        EXPECT_FALSE(is_auth_failure_message(text)) << text;
}

} // namespace
} // namespace tarn
