/*
 * Forwards the page's player commands to the server. Each handler builds one path under
 * `/api/players`, sends one authorized request with the caller's profile and token, and keeps no
 * state. The reads hand on the answer as a typed record, while kick, ban and unban await the
 * request and drop what it returns. The handlers are local to this file, so the page reaches them
 * only by the names that `add_player_commands` registers.
 */
#include "players/commands.hpp"

#include "access/requests.hpp"
#include "bridge/commands.hpp"
#include "players/records.hpp"

namespace tarn {
namespace {

Task<json::Written<PlayerRosterListResponse>> list_live_players(const ConnectionProfile& profile,
                                                                const std::string& token) {
    return get_authorized_json<json::Written<PlayerRosterListResponse>>(profile, token, endpoint("/api/players"));
}

// A coroutine, unlike the reads, because it waits for the answer only to discard it. It holds its
// parameters as references, so the caller must keep the arguments alive until the task has ended.
Task<> kick_live_player(const ConnectionProfile& profile, const std::string& token, const std::string& player_id,
                        const std::string& reason) {
    const auto path = endpoint("/api/players/{}/kick", player_id);
    co_await post_authorized_json<json::Compact>(profile, token, path, json::object("reason", reason));
}

Task<> ban_player(const ConnectionProfile& profile, const std::string& token, const std::string& player_id,
                  const std::string& reason) {
    const auto path = endpoint("/api/players/{}/ban", player_id);
    co_await post_authorized_json<json::Compact>(profile, token, path, json::object("reason", reason));
}

Task<> unban_player(const ConnectionProfile& profile, const std::string& token, const std::string& player_id) {
    const auto path = endpoint("/api/players/{}/unban", player_id);
    co_await post_authorized_json<json::Compact>(profile, token, path, json::object());
}

Task<json::Written<PlayerHistoryListResponse>> list_player_history(const ConnectionProfile& profile,
                                                                   const std::string& token,
                                                                   const std::optional<std::string>& cursor) {
    // To read on, a caller passes the `nextCursor` of the previous answer; the first request has
    // none to pass.
    const auto path = endpoint("/api/players/history").with_optional_query("cursor", cursor);
    return get_authorized_json<json::Written<PlayerHistoryListResponse>>(profile, token, path);
}

Task<json::Written<PlayerHistoryDetailResponse>>
get_player_history_detail(const ConnectionProfile& profile, const std::string& token, const std::string& player_id) {
    const auto path = endpoint("/api/players/history/{}", player_id);
    return get_authorized_json<json::Written<PlayerHistoryDetailResponse>>(profile, token, path);
}

} // namespace

void add_player_commands(Commands& commands) {
    // The names pair up with the handler's parameters by position, so `accessToken` fills `token`.
    // Player id and reason are both strings: swapping their names would still compile, but send
    // the id as the reason.
    commands.server("list_live_players", list_live_players, "profile", "accessToken");
    commands.server("kick_live_player", kick_live_player, "profile", "accessToken", "playerId", "reason");
    commands.server("ban_player", ban_player, "profile", "accessToken", "playerId", "reason");
    commands.server("unban_player", unban_player, "profile", "accessToken", "playerId");
    commands.server("list_player_history", list_player_history, "profile", "accessToken", "cursor");
    commands.server("get_player_history_detail", get_player_history_detail, "profile", "accessToken", "playerId");
}

} // namespace tarn
