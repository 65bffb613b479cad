#pragma once

#include "json/record.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tarn {

/// A request for an endpoint that has no command of its own. `path` includes the query and is sent as given.
struct ApiRequestPayload {
    std::string method;
    std::string path;
    std::optional<std::map<std::string, std::string>> headers;
    std::optional<json::Compact> body;
    std::optional<std::uint64_t> timeoutMs;
};
TARN_RECORD(ApiRequestPayload, method, path, headers, body, timeoutMs)

/// `json` is `bodyText` parsed, where that is JSON.
struct ApiRequestResponse {
    std::uint16_t status;
    std::string bodyText;
    std::optional<json::Compact> json;
};
TARN_RECORD(ApiRequestResponse, status, bodyText, json)

/// `kind` is "trustRequired", "trustMismatch", "network", or "internal" for a status outside 200..299.
struct ApiRequestError {
    std::string kind;
    std::string message;
    std::optional<std::uint16_t> status;
    std::optional<std::string> code;
    std::optional<json::Compact> details;
    std::optional<std::string> presentedFingerprint;
    std::optional<std::string> expectedFingerprint;
};
TARN_RECORD(ApiRequestError, kind, message, status, code, details, presentedFingerprint, expectedFingerprint)

/// `response` is there whenever an answer arrived, `error` exactly when `ok` is false.
struct ApiRequestResult {
    bool ok;
    std::optional<ApiRequestResponse> response;
    std::optional<ApiRequestError> error;
};
TARN_RECORD(ApiRequestResult, ok, response, error)

} // namespace tarn
