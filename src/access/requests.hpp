#pragma once

// What a server-facing command is written with:
//
//     return get_authorized_json<BackupListResponse>(profile, token, endpoint("/api/backups"));
//
// Each authorized function builds a client for its one request and passes the trust gate. It copies what it needs at
// once. A body is a `json::Value` or a record; either way it goes out with its keys in ascending order.

#include "access/api_client.hpp"
#include "access/trust.hpp"

namespace tarn {

/// Runs the trust gate, then sends the request. The answer comes back whatever its status.
Task<net::Answer> send_through_gate(ApiClient client, ApiRequest request);

namespace detail {

Task<net::Answer> send_authorized(const char* method, const ConnectionProfile& profile, const std::string& token,
                                  const Endpoint& path, std::optional<std::string> body = std::nullopt);

} // namespace detail

template <typename Result>
Task<Result> get_authorized_json(const ConnectionProfile& profile, const std::string& token, const Endpoint& path) {
    return read_json_response<Result>(detail::send_authorized("GET", profile, token, path));
}

template <typename Result>
Task<Result> post_authorized_json(const ConnectionProfile& profile, const std::string& token, const Endpoint& path,
                                  const auto& body) {
    return read_json_response<Result>(detail::send_authorized("POST", profile, token, path, json::write_sorted(body)));
}

template <typename Result>
Task<Result> put_authorized_json(const ConnectionProfile& profile, const std::string& token, const Endpoint& path,
                                 const auto& body) {
    return read_json_response<Result>(detail::send_authorized("PUT", profile, token, path, json::write_sorted(body)));
}

template <typename Result>
Task<Result> patch_authorized_json(const ConnectionProfile& profile, const std::string& token, const Endpoint& path,
                                   const auto& body) {
    return read_json_response<Result>(detail::send_authorized("PATCH", profile, token, path, json::write_sorted(body)));
}

/// The answer must hold JSON, even though most callers drop it.
Task<json::Compact> delete_authorized(const ConnectionProfile& profile, const std::string& token, const Endpoint& path);

/// Only the answer's status counts.
Task<> delete_authorized_ignoring_body(const ConnectionProfile& profile, const std::string& token,
                                       const Endpoint& path);

/// Sends no token. The caller runs `require_trusted_profile` first, as it may treat the gate's failure differently.
template <typename Result>
Task<Result> post_public_json(ApiClient& client, const Endpoint& path, const json::Value& body) {
    return read_json_response<Result>(client.send({.method = "POST", .path = path, .body = json::write(body)}));
}

} // namespace tarn
