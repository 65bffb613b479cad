#include "access/failure_texts.hpp"

#include "base/text.hpp"
#include "net/ascii.hpp"
#include "json/json.hpp"

namespace tarn {
namespace {

std::optional<std::string> text_member(const json::Value& object, std::string_view key) {
    const auto* member = object.find(key);
    const auto* text = member != nullptr ? member->get_if<std::string>() : nullptr;
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

std::string_view before(std::string_view text, std::string_view marker) {
    return text.substr(0, text.find(marker));
}

std::optional<std::string_view> after(std::string_view text, std::string_view marker) {
    const auto at = text.find(marker);
    return at == std::string_view::npos ? std::nullopt : std::optional(text.substr(at + marker.size()));
}

std::optional<std::string> trimmed_unless_blank(std::string_view text) {
    return is_blank(text) ? std::nullopt : std::optional<std::string>(trim(text));
}

} // namespace

ApiErrorBody read_api_error_body(std::string_view body) {
    const auto value = json::parse_or_null(body);
    ApiErrorBody error{.code = text_member(value, "code"), .message = text_member(value, "message")};
    if (const auto* details = value.find("details"))
        error.details = *details;
    return error;
}

MismatchFingerprints extract_mismatch_fingerprints(std::string_view failure) {
    constexpr std::string_view saved_marker = "Saved identity ";
    constexpr std::string_view presented_marker = ", presented identity ";
    const auto presented = after(failure, presented_marker);
    const auto saved = after(before(failure, presented_marker), saved_marker);
    if (!presented || !saved)
        return {};
    return {.saved = trimmed_unless_blank(before(before(*saved, saved_marker), ",")),
            .presented = trimmed_unless_blank(before(*presented, "."))};
}

bool is_auth_failure_message(std::string_view failure) {
    const auto lower = net::to_ascii_lower(failure);
    const auto mentions = [&](std::string_view code) { return lower.find(code) != std::string::npos; };
    // Only as the status: the digits also turn up in ports, fingerprints and column numbers.
    return before(failure, " ") == "401" || mentions("session_invalid") || mentions("authorization_failed") ||
           mentions("refresh_rejected");
}

} // namespace tarn
