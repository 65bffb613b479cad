/*
 * Checks the repair of broken UTF-8 and the encoding of single characters.
 */
#include "base/utf8.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace tarn {
namespace {

// The start of a sequence that could have been completed, such as f0 9f 98, becomes one mark. In
// e0 9f bf the second byte can't follow the first, so each byte gets its own mark, three in all.
TEST(Utf8, ReplacesEachLongestInvalidSequenceOnce) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"\x80", "\ufffd"},
        {"\xc1\xbf", "\ufffd\ufffd"},
        {"\xe0\x9f\xbf", "\ufffd\ufffd\ufffd"},
        {"\xed\xa0\x80", "\ufffd\ufffd\ufffd"},
        {"\xf0\x8f\xbf\xbf", "\ufffd\ufffd\ufffd\ufffd"},
        {"\xf4\x90\x80\x80", "\ufffd\ufffd\ufffd\ufffd"},
        {"\xf5\x80", "\ufffd\ufffd"},
        {"longer than a word \xf0\x9f\x98 é \xe2\x82", "longer than a word \ufffd é \ufffd"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_FALSE(is_valid_utf8(bytes)) << text;
        EXPECT_EQ(to_valid_utf8(bytes), text);
    }
}

// The characters are the first and last of each encoded length, and the two on either side of the
// surrogates.
TEST(Utf8, EncodesAndAcceptsTheEdgesOfEveryRange) {
    std::string text;
    for (const char32_t character : std::u32string_view(U"\x7f\x80\u07ff\u0800\ud7ff\ue000\uffff\U00010000\U0010ffff"))
        append_utf8(text, character);
    EXPECT_EQ(text, "\x7f\xc2\x80\u07ff\u0800\ud7ff\ue000\uffff\U00010000\U0010ffff");
    EXPECT_EQ(to_valid_utf8(text), text);
}

} // namespace
} // namespace tarn
