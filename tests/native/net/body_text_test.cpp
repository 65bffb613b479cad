/*
 * Checks how a body becomes UTF-8 text: a byte order mark outranks the charset in the content
 * type, and UTF-8 serves when neither decides. Bytes that do not decode become U+FFFD instead of
 * failing.
 */
#include "net/body_text.hpp"

#include <gtest/gtest.h>

namespace tarn::net {
namespace {

using namespace std::string_literals;

TEST(BodyText, GoesByTheMarkThenTheCharsetThenUtf8) {
    struct Case {
        std::string bytes;
        std::string content_type;
        std::string text;
    };
    // The `s` suffix keeps zero bytes, at which a plain literal would end. Latin-1 and ASCII are
    // read as windows-1252, so `\x80` gives `€`. Without a mark, `utf-16` means little-endian.
    for (const auto& [bytes, content_type, text] : std::vector<Case>{
             {"é\0"s, "", "é\0"s},
             {"é\xff", "text/plain; charset=utf8", "é\ufffd"},
             {"é\xff", "application/json; charset=UTF-8", "é\ufffd"},
             {"é", "text/plain; charset=../no/such", "é"},
             {"\xe9\x80", "text/plain;x=y; CharSet=\"ISO-8859-1\"", "é€"},
             {"\xe9", "text/plain; charset=us-ascii", "é"},
             {"\x93\xfa\xa0", "text/plain; charset=shift_jis", "日\ufffd"},
             {"a\0"s, "text/plain; charset=utf-16", "a"},
             {"", "text/plain; charset=utf-16", ""},
             {"\xef\xbb\xbfé", "text/plain; charset=latin1", "é"},
             {"\xfe\xff\xd8\x3d\xde\x00"s, "text/plain; charset=utf-8", "😀"},
             {"\xff\xfez\0\x3d\xd8z\0z"s, "", "z\ufffdz\ufffd"},
             {std::string(10'000, 'x'), "text/plain; charset=koi8-r", std::string(10'000, 'x')},
         })
        EXPECT_EQ(decode_body(bytes, content_type), text) << content_type;
}

} // namespace
} // namespace tarn::net
