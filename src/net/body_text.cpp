#include "net/body_text.hpp"

#include "base/text.hpp"
#include "base/utf8.hpp"
#include "net/ascii.hpp"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <array>

namespace tarn::net {
namespace {

constexpr std::string_view utf8 = "UTF-8";

using Pair = std::pair<std::string_view, std::string_view>;

constexpr auto byte_order_marks =
    std::to_array<Pair>({{"\xef\xbb\xbf", utf8}, {"\xff\xfe", "UTF-16LE"}, {"\xfe\xff", "UTF-16BE"}});

/// Where the web means another encoding by a name than ICU does.
constexpr auto web_meanings =
    std::to_array<Pair>({{"ISO-8859-1", "windows-1252"}, {"US-ASCII", "windows-1252"}, {"UTF-16", "UTF-16LE"}});

std::string declared_charset(std::string_view content_type) {
    constexpr std::string_view key = "charset=";
    for (const auto parameter : split(content_type, ';')) {
        if (auto lower = to_ascii_lower(trim(parameter)); lower.starts_with(key)) {
            std::erase(lower, '"');
            return lower.substr(key.size());
        }
    }
    return {};
}

/// Always a name out of ICU's own table: given any other, ICU would look for a file of that name.
std::string_view encoding_named(const std::string& label) {
    // What nearly every answer says, or leaves to the default: known without loading ICU's tables of names.
    if (label.empty() || label == "utf-8")
        return utf8;
    auto status = U_ZERO_ERROR;
    const char* name = ucnv_getAlias(label.c_str(), 0, &status);
    if (name == nullptr)
        return utf8;
    const auto* meaning = std::ranges::find(web_meanings, std::string_view(name), &Pair::first);
    return meaning == web_meanings.end() ? name : meaning->second;
}

/// ICU's own substitute is U+001A in some encodings.
void write_replacement(const void* /*context*/, UConverterToUnicodeArgs* arguments, const char* /*bytes*/,
                       std::int32_t /*size*/, UConverterCallbackReason reason, UErrorCode* status) {
    if (reason > UCNV_IRREGULAR)
        return;
    *status = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(arguments, u"\ufffd", 1, 0, status);
}

icu::LocalUConverterPointer open_converter(std::string_view encoding) {
    auto status = U_ZERO_ERROR;
    icu::LocalUConverterPointer converter(ucnv_open(std::string(encoding).c_str(), &status));
    ucnv_setToUCallBack(converter.getAlias(), write_replacement, nullptr, nullptr, nullptr, &status);
    return converter;
}

std::string convert(std::string_view bytes, std::string_view encoding) {
    const auto from = open_converter(encoding);
    if (from.isNull() != 0)
        return to_valid_utf8(std::string(bytes));
    const auto to = open_converter(utf8);

    std::string text;
    std::array<char, 4096> block{};
    std::array<UChar, 1024> pivot{};
    auto* pivot_read = pivot.data();
    auto* pivot_write = pivot.data();
    const char* next = bytes.data();
    for (auto status = U_BUFFER_OVERFLOW_ERROR; status == U_BUFFER_OVERFLOW_ERROR;) {
        status = U_ZERO_ERROR;
        char* filled = block.data();
        ucnv_convertEx(to.getAlias(), from.getAlias(), &filled, block.data() + block.size(), &next,
                       bytes.data() + bytes.size(), pivot.data(), &pivot_read, &pivot_write,
                       pivot.data() + pivot.size(), /*reset=*/0, /*flush=*/1, &status);
        text.append(block.data(), filled);
    }
    return text;
}

std::string_view take_encoding(std::string& bytes, std::string_view content_type) {
    for (const auto& [mark, encoding] : byte_order_marks) {
        if (bytes.starts_with(mark)) {
            bytes.erase(0, mark.size());
            return encoding;
        }
    }
    return encoding_named(declared_charset(content_type));
}

} // namespace

std::string decode_body(std::string bytes, std::string_view content_type) {
    const auto encoding = take_encoding(bytes, content_type);
    return encoding == utf8 ? to_valid_utf8(std::move(bytes)) : convert(bytes, encoding);
}

} // namespace tarn::net
