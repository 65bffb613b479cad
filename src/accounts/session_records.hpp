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
    json::Value user;
    json::Value permissions;
};
TARN_RECORD(LoginResponse, accessToken, accessTokenExpiresAt, refreshToken, refreshTokenExpiresAt, user, permissions)

} // namespace tarn
