/*
 * Packs a small set of files with Brotli, looks them up by request path and checks the unpacked
 * content and its type. The expected content comes from the same table that was packed, so a case
 * needs to name only the key of the file it should reach.
 */
#include "shell/assets.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <map>

namespace tarn::shell {
namespace {

using namespace std::string_literals;

std::string compress(std::string_view content) {
    // Goes in as the room in the buffer and comes back as the length written, to which the buffer
    // is then cut.
    auto size = BrotliEncoderMaxCompressedSize(content.size());
    std::string compressed(size, '\0');
    // A small window makes the decoder hand out the large file in many pieces.
    BrotliEncoderCompress(1, 16, BROTLI_DEFAULT_MODE, content.size(),
                          reinterpret_cast<const std::uint8_t*>(content.data()), &size,
                          reinterpret_cast<std::uint8_t*>(compressed.data()));
    compressed.resize(size);
    return compressed;
}

// A path is tried as it stands, without its trailing slash, with .html added and as a folder with
// an index.html; failing these, the entry page answers. So /about reaches /about.html, while
// /ABOUT.HTML, whose case differs, gets the entry page. The type follows the file found and not
// the path asked for: /missing.svg comes back as text/html.
TEST(Assets, FindsAFileOrItsFallbackWithItsContentType) {
    const std::map<std::string_view, std::string> contents{
        {"/index.html", "<!doctype html>entry"},
        {"/about.html", "about"},
        {"/help/index.html", "help"},
        {"/assets/index.js", std::string(2'000'000, ';')},
        {"/assets/index.css", ""},
        {"/assets/inter.woff2", "wOF2"},
        {"/favicon.svg", "<svg/>"},
        {"/tarn.ico", "\0\0\1\0"s},
    };
    // Keeps the packed bytes until the test ends. A map leaves its entries in place as it grows,
    // so references to earlier ones stay valid.
    std::map<std::string_view, std::string> compressed;
    std::vector<PackagedFile> files;
    for (const auto& [key, content] : contents)
        files.push_back({key, compressed[key] = compress(content)});

    struct Case {
        std::string_view path, key, type;
    };
    for (const auto& [path, key, type] : std::initializer_list<Case>{
             {"", "/index.html", "text/html"},
             {"/", "/index.html", "text/html"},
             {"/about", "/about.html", "text/html"},
             {"/help/", "/help/index.html", "text/html"},
             {"/ABOUT.HTML", "/index.html", "text/html"},
             {"/assets/missing.js", "/index.html", "text/html"},
             {"/missing.svg", "/index.html", "text/html"},
             {"/assets/index.js/", "/assets/index.js", "text/javascript"},
             {"/assets/index.css", "/assets/index.css", "text/css"},
             {"/assets/inter.woff2", "/assets/inter.woff2", "application/font-woff"},
             {"/favicon.svg", "/favicon.svg", "image/svg+xml"},
             {"/tarn.ico", "/tarn.ico", "image/vnd.microsoft.icon"},
         }) {
        // A path that finds nothing becomes an empty resource, which then fails the checks below
        // instead of ending the test.
        const auto found = find_asset(files, path).value_or(platform::Resource{});
        // Compared inside the macro's condition, so that a mismatch does not print two million
        // characters.
        EXPECT_TRUE(found.content == contents.at(key)) << path;
        EXPECT_EQ(found.content_type, type) << path;
    }
    // Without files there is no entry page to fall back to.
    EXPECT_FALSE(find_asset({}, "/"));
}

} // namespace
} // namespace tarn::shell
