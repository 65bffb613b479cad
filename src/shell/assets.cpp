/*
 * Looks up a requested path among the packaged files, unpacks the Brotli data and works out the
 * content type. The path is first brought into the form of a key, then tried in several spellings,
 * down to the entry page. The type is judged from the unpacked bytes as well as the key, so
 * unpacking has to come first.
 */
#include "shell/assets.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace tarn::shell {
namespace {

using namespace std::string_view_literals;

// `mark` is a prefix of the content in the first table and a suffix of the key in the second.
struct ContentType {
    std::string_view mark;
    std::string_view name;
};

// The icon's mark needs its `sv`: as a plain literal it would end at the first zero byte and be
// empty, and an empty prefix matches any content.
constexpr auto types_by_signature = std::to_array<ContentType>({
    {"<!doctype html", "text/html"},
    {"<!DOCTYPE html", "text/html"},
    {"\0\0\1\0"sv, "image/vnd.microsoft.icon"},
    {"wOFF", "application/font-woff"},
    {"wOF2", "application/font-woff"},
    {"\x89PNG", "image/png"},
});

// The dot is part of the mark, so "/app.mjs" does not match ".js". The comparison is
// case-sensitive.
constexpr auto types_by_extension = std::to_array<ContentType>({
    {".bin", "application/octet-stream"},
    {".css", "text/css"},
    {".csv", "text/csv"},
    {".ico", "image/vnd.microsoft.icon"},
    {".js", "text/javascript"},
    {".json", "application/json"},
    {".jsonld", "application/ld+json"},
    {".less", "text/css"},
    {".mjs", "text/javascript"},
    {".mp4", "video/mp4"},
    {".rtf", "application/rtf"},
    {".sass", "text/css"},
    {".styl", "text/css"},
    {".txt", "text/plain"},
});

std::string_view content_type_of(std::string_view key, std::string_view content) {
    // SVG is in neither table and would otherwise end up as `text/html`.
    if (key.ends_with(".svg"))
        return "image/svg+xml";
    for (const auto& [signature, name] : types_by_signature) {
        if (content.starts_with(signature))
            return name;
    }
    for (const auto& [extension, name] : types_by_extension) {
        if (key.ends_with(extension))
            return name;
    }
    return "text/html";
}

std::optional<std::string> decompress(std::string_view compressed) {
    const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
    const auto* input = reinterpret_cast<const std::uint8_t*>(compressed.data());
    auto input_left = compressed.size();

    std::string content;
    auto state = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (state == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        // Offered no room, the decoder keeps its output in its own buffer, from where it is taken.
        std::size_t size = 0;
        state = BrotliDecoderDecompressStream(decoder.get(), &input_left, &input, &size, nullptr, nullptr);
        // A size of 0 asks for all the output there is, and the call sets it to the amount handed
        // over. The bytes belong to the decoder, so they are copied before its next step.
        const auto* output = BrotliDecoderTakeOutput(decoder.get(), &size);
        content.append(reinterpret_cast<const char*>(output), size);
    }
    // All the input was offered at once, so a decoder that still wants more has met a truncated
    // file, which counts as a failure like corrupt data.
    return state == BROTLI_DECODER_RESULT_SUCCESS ? std::optional(std::move(content)) : std::nullopt;
}

// "/docs/" and "docs" both become "/docs"; "" and "/" become "/index.html".
std::string key_for(std::string_view path) {
    if (path.ends_with('/'))
        path.remove_suffix(1);
    if (path.empty())
        return "/index.html";
    return (path.starts_with('/') ? "" : "/") + std::string(path);
}

} // namespace

std::optional<platform::Resource> find_asset(std::span<const PackagedFile> files, std::string_view path) {
    const auto key = key_for(path);
    // For "/guide" this tries "/guide", "/guide.html", "/guide/index.html" and "/index.html", and
    // the first match wins.
    for (const auto& candidate : {key, key + ".html", key + "/index.html", std::string("/index.html")}) {
        const auto file = std::ranges::find(files, candidate, &PackagedFile::key);
        if (file == files.end())
            continue;
        auto content = decompress(file->content);
        // A file that cannot be unpacked ends the search; no later candidate stands in for it.
        if (!content)
            return std::nullopt;
        // Uses the key of the file found, not the requested path, and must run before the content
        // is moved away.
        const auto type = content_type_of(file->key, *content);
        return platform::Resource{.content = std::move(*content), .content_type = type};
    }
    return std::nullopt;
}

} // namespace tarn::shell
