#pragma once

// Readers of failure texts. None fails: what a text does not hold is absent.

#include "json/value.hpp"

#include <optional>

namespace tarn {

struct ApiErrorBody {
    std::optional<std::string> code;
    std::optional<std::string> message;
    /// A null that the server wrote is present.
    std::optional<json::Compact> details;
};

ApiErrorBody read_api_error_body(std::string_view body);

struct MismatchFingerprints {
    std::optional<std::string> saved;
    std::optional<std::string> presented;
};

/// The two identities in the trust gate's mismatch text.
MismatchFingerprints extract_mismatch_fingerprints(std::string_view failure);

/// Whether the failure means that the server no longer accepts the session.
bool is_auth_failure_message(std::string_view failure);

} // namespace tarn
