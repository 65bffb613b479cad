#pragma once

#include "json/record.hpp"

#include <string>

namespace tarn {

/// A signed-in session. The page keeps the access token; only the refresh token is saved.
struct LoginResponse {
    std::string accessToken;
    std::string accessTokenExpiresAt;
    std::string refreshToken;
    std::string refreshTokenExpiresAt;
    json::Compact user;
    json::Compact permissions;
    /// Set by the client, never read from the server, and written only when set: why a restore's new refresh token
    /// could not be saved, so that the next start will ask for the password. The session itself is good.
    json::Unread<std::string> notKeptReason;
};
TARN_RECORD(LoginResponse, accessToken, accessTokenExpiresAt, refreshToken, refreshTokenExpiresAt, user, permissions,
            notKeptReason)

} // namespace tarn
