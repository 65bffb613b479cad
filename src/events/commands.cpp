#include "events/commands.hpp"

#include "access/failure_texts.hpp"
#include "access/requests.hpp"
#include "base/text.hpp"
#include "bridge/commands.hpp"
#include "events/records.hpp"
#include "net/ascii.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace tarn {
namespace {

std::string parse_method(std::string_view text) {
    std::string method;
    // Letters outside ASCII may have capitals in it, but an ASCII text's capitals are its own ASCII capitals: only
    // other texts need the case rules of Unicode, whose code and tables would otherwise be loaded for every request.
    if (const auto trimmed = trim(text); std::ranges::all_of(trimmed, net::is_ascii))
        method = net::to_ascii_upper(trimmed);
    else
        icu::UnicodeString::fromUTF8(trimmed).toUpper(icu::Locale::getRoot()).toUTF8String(method);
    if (!net::is_http_token(method))
        fail("Unsupported request method: invalid HTTP method");
    return method;
}

Endpoint request_path(const ApiRequestPayload& payload) {
    return Endpoint::verbatim(trim(payload.path));
}

ApiRequest to_request(const ApiRequestPayload& payload, const std::string& token) {
    ApiRequest request{.method = parse_method(payload.method), .path = request_path(payload), .access_token = token};
    if (payload.headers) {
        for (const auto& [name, value] : *payload.headers)
            request.headers.push_back({name, value});
    }
    if (payload.body)
        request.body = json::write(*payload.body);
    if (payload.timeoutMs)
        request.timeout = net::Timeout(*payload.timeoutMs);
    return request;
}

ApiRequestError describe_gate_failure(const std::string& text) {
    if (net::to_ascii_lower(text).find("mismatch") == std::string::npos)
        return {.kind = "trustRequired", .message = text};
    auto [saved, presented] = extract_mismatch_fingerprints(text);
    return {.kind = "trustMismatch",
            .message = text,
            .presentedFingerprint = std::move(presented),
            .expectedFingerprint = std::move(saved)};
}

ApiRequestError describe_refusal(const net::Answer& answer) {
    auto [code, message, details] = read_api_error_body(answer.body);
    return {.kind = "internal",
            .message = message ? quote_bounded(*message) : describe_status(answer),
            .status = answer.status,
            .code = std::move(code),
            .details = std::move(details)};
}

ApiRequestResult unanswered(ApiRequestError error) {
    return {.ok = false, .error = std::move(error)};
}

/// Nothing for a body that is not JSON: the page still gets its text.
std::optional<json::Compact> json_of(std::string_view body) {
    try {
        return json::decode_record_text<json::Compact>(body);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

ApiRequestResult answered(net::Answer answer) {
    ApiRequestResult result{.ok = net::is_success(answer.status)};
    if (!result.ok)
        result.error = describe_refusal(answer);
    auto parsed = json_of(answer.body);
    result.response = {.status = answer.status, .bodyText = std::move(answer.body), .json = std::move(parsed)};
    return result;
}

/// The event screens read codes and field errors out of a failed answer, so a failure on the way is part of the result.
/// Only a fault of the call itself rejects it.
Task<ApiRequestResult> send_api_request(const ConnectionProfile& profile, const std::string& token,
                                        const ApiRequestPayload& payload) {
    auto client = build_api_client(profile);
    const auto path = request_path(payload);
    try {
        co_await require_trusted_profile(client, path);
    } catch (const Failure& failure) {
        co_return unanswered(describe_gate_failure(failure.text()));
    }

    auto request = to_request(payload, token);
    try {
        co_return answered(co_await client.send(std::move(request)));
    } catch (const Failure& failure) {
        ApiRequestError error{.kind = "network", .message = failure.text()};
        co_return unanswered(std::move(error));
    }
}

} // namespace

void add_event_script_commands(Commands& commands) {
    commands.server("send_api_request", send_api_request, "profile", "accessToken", "request");
}

} // namespace tarn
