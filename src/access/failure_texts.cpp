#include "access/failure_texts.hpp"

#include "base/text.hpp"
#include "net/ascii.hpp"
#include "json/json.hpp"

namespace tarn {
namespace {

/// A member that is a string, or nothing for one of any other kind.
std::optional<std::string> read_text_member(json::Reader& reader) {
    if (reader.peek() == json::Token::string)
        return std::string(reader.read_string());
    json::check_value(reader);
    return std::nullopt;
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

// Read member by member, since only three are kept: a body may be far larger than what is kept of it.
ApiErrorBody read_api_error_body(std::string_view body) {
    try {
        json::Reader reader(body);
        if (reader.peek() != json::Token::object)
            return {};
        ApiErrorBody error;
        reader.open_object("a map");
        // Of a key that occurs twice, the last value counts.
        while (const auto key = reader.next_key()) {
            const std::string name(*key);
            reader.begin_member_value();
            if (name == "code")
                error.code = read_text_member(reader);
            else if (name == "message")
                error.message = read_text_member(reader);
            else if (name == "details")
                json::Codec<json::Compact>::read(reader, error.details.emplace());
            else
                json::check_value(reader);
        }
        reader.finish();
        return error;
    } catch (const Failure&) {
        return {};
    }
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
