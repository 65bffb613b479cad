#pragma once

// What a server-facing command is written with:
//
//     auto client = build_api_client(profile);
//     co_return co_await get_authorized_json<BackupListResponse>(client, token, endpoint("/api/backups"));
//
// A body is a `json::Value`, whose keys ascend, or a record, whose keys keep their declared order. Every function
// copies what it needs at once, except the client.

#include "access/api_client.hpp"
#include "access/trust.hpp"

namespace tarn {

/// Runs the trust gate, then sends the request. The answer comes back whatever its status.
Task<net::Answer> send_through_gate(ApiClient& client, ApiRequest request);

namespace detail {

template <typename Result>
Task<Result> authorized_json(const char* method, ApiClient& client, const std::string& token, const Endpoint& path,
                             std::optional<std::string> body) {
    ApiRequest request{.method = method, .path = path, .access_token = token, .body = std::move(body)};
    return read_json_response<Result>(send_through_gate(client, std::move(request)));
}

} // namespace detail

template <typename Result>
Task<Result> get_authorized_json(ApiClient& client, const std::string& token, const Endpoint& path) {
    return detail::authorized_json<Result>("GET", client, token, path, std::nullopt);
}

template <typename Result, typename Body>
Task<Result> post_authorized_json(ApiClient& client, const std::string& token, const Endpoint& path, const Body& body) {
    return detail::authorized_json<Result>("POST", client, token, path, json::write(body));
}

template <typename Result, typename Body>
Task<Result> put_authorized_json(ApiClient& client, const std::string& token, const Endpoint& path, const Body& body) {
    return detail::authorized_json<Result>("PUT", client, token, path, json::write(body));
}

template <typename Result, typename Body>
Task<Result> patch_authorized_json(ApiClient& client, const std::string& token, const Endpoint& path,
                                   const Body& body) {
    return detail::authorized_json<Result>("PATCH", client, token, path, json::write(body));
}

/// The answer must hold JSON, even though most callers drop it.
inline Task<json::Value> delete_authorized(ApiClient& client, const std::string& token, const Endpoint& path) {
    return detail::authorized_json<json::Value>("DELETE", client, token, path, std::nullopt);
}

/// Only the answer's status counts.
Task<> delete_authorized_ignoring_body(ApiClient& client, std::string token, Endpoint path);

/// Sends no token. The caller runs `require_trusted_profile` first, as it may treat the gate's failure differently.
template <typename Result, typename Body>
Task<Result> post_public_json(ApiClient& client, const Endpoint& path, const Body& body) {
    return read_json_response<Result>(client.send({.method = "POST", .path = path, .body = json::write(body)}));
}

} // namespace tarn
