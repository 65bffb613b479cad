/*
 * Answers the page's calls about the game server by sending authorized requests to the server's
 * `/api/server` endpoints. The handlers hold no state: the connection profile and the access token
 * come in with each call and go straight into the request. Reading and steering the runtime yields
 * a status or a snapshot, while saving and announcing yield nothing. `add_runtime_commands` is the
 * one way in, since the handlers are private to this file.
 */
#include "runtime/commands.hpp"

#include "access/requests.hpp"
#include "bridge/commands.hpp"
#include "runtime/records.hpp"

namespace tarn {
namespace {

Task<json::Written<ServerStatusResponse>> get_server_status(const ConnectionProfile& profile,
                                                            const std::string& token) {
    return get_authorized_json<json::Written<ServerStatusResponse>>(profile, token, endpoint("/api/server/status"));
}

Task<json::Written<ServerSnapshotResponse>> get_server_snapshot(const ConnectionProfile& profile,
                                                                const std::string& token) {
    return get_authorized_json<json::Written<ServerSnapshotResponse>>(profile, token, endpoint("/api/server/snapshot"));
}

// Starting, stopping and restarting answer with the same type as `get_server_snapshot`, so a
// caller can handle the four results alike.
Task<json::Written<ServerSnapshotResponse>> start_managed_runtime(const ConnectionProfile& profile,
                                                                  const std::string& token) {
    const auto path = endpoint("/api/server/runtime/start");
    return post_authorized_json<json::Written<ServerSnapshotResponse>>(profile, token, path, json::object());
}

Task<json::Written<ServerSnapshotResponse>> stop_managed_runtime(const ConnectionProfile& profile,
                                                                 const std::string& token,
                                                                 const std::optional<RuntimeStopRequest>& request) {
    // A call without a request still posts a `RuntimeStopRequest`, a default-built one. The body
    // thus has one type in both cases, and no warning time or message is chosen here.
    const auto body = request.value_or(RuntimeStopRequest{});
    return post_authorized_json<json::Written<ServerSnapshotResponse>>(profile, token,
                                                                       endpoint("/api/server/runtime/stop"), body);
}

Task<json::Written<ServerSnapshotResponse>> restart_managed_runtime(const ConnectionProfile& profile,
                                                                    const std::string& token) {
    const auto path = endpoint("/api/server/runtime/restart");
    return post_authorized_json<json::Written<ServerSnapshotResponse>>(profile, token, path, json::object());
}

Task<> save_world(const ConnectionProfile& profile, const std::string& token) {
    // The answer is awaited and then dropped, so the command ends only after the server has
    // replied, yet hands the page no value.
    co_await post_authorized_json<json::Compact>(profile, token, endpoint("/api/server/save"), json::object());
}

Task<> send_server_announcement(const ConnectionProfile& profile, const std::string& token,
                                const std::string& message) {
    const auto path = endpoint("/api/server/announce");
    // The text goes out unchanged as the member `message`; this handler does not check for a blank
    // one.
    co_await post_authorized_json<json::Compact>(profile, token, path, json::object("message", message));
}

} // namespace

// The names after each handler belong to its parameters in order. In `send_server_announcement`
// the token and the message are both strings, so swapping "accessToken" and "message" would still
// compile and send each in the other's place.
void add_runtime_commands(Commands& commands) {
    commands.server("get_server_status", get_server_status, "profile", "accessToken");
    commands.server("get_server_snapshot", get_server_snapshot, "profile", "accessToken");
    commands.server("start_managed_runtime", start_managed_runtime, "profile", "accessToken");
    commands.server("stop_managed_runtime", stop_managed_runtime, "profile", "accessToken", "request");
    commands.server("restart_managed_runtime", restart_managed_runtime, "profile", "accessToken");
    commands.server("save_world", save_world, "profile", "accessToken");
    commands.server("send_server_announcement", send_server_announcement, "profile", "accessToken", "message");
}

} // namespace tarn
