#include "console/commands.hpp"

#include "access/requests.hpp"
#include "bridge/commands.hpp"
#include "console/records.hpp"

namespace tarn {
namespace {

Task<json::Written<ConsoleStateResponse>> get_console_state(const ConnectionProfile& profile,
                                                            const std::string& token) {
    return get_authorized_json<json::Written<ConsoleStateResponse>>(profile, token, endpoint("/api/console/state"));
}

Task<json::Written<ConsoleCommandResponse>>
submit_console_command(const ConnectionProfile& profile, const std::string& token, const std::string& command) {
    const auto path = endpoint("/api/console/command");
    return post_authorized_json<json::Written<ConsoleCommandResponse>>(profile, token, path,
                                                                       json::object("command", command));
}

Task<json::Written<LogListResponse>> list_managed_logs(const ConnectionProfile& profile, const std::string& token) {
    return get_authorized_json<json::Written<LogListResponse>>(profile, token, endpoint("/api/logs"));
}

Task<json::Written<LogReadResponse>> read_managed_log(const ConnectionProfile& profile, const std::string& token,
                                                      const std::string& log_id,
                                                      const std::optional<std::string>& cursor) {
    const auto path = endpoint("/api/logs/{}", log_id).with_optional_query("cursor", cursor);
    return get_authorized_json<json::Written<LogReadResponse>>(profile, token, path);
}

Task<json::Written<AuditListResponse>> list_audit_events(const ConnectionProfile& profile, const std::string& token,
                                                         const std::optional<std::string>& cursor,
                                                         const std::optional<std::string>& player_id) {
    const auto path = endpoint("/api/audit")
                          .with_optional_query("cursor", cursor, QueryEncoding::form)
                          .with_optional_query("playerId", player_id, QueryEncoding::form);
    return get_authorized_json<json::Written<AuditListResponse>>(profile, token, path);
}

} // namespace

void add_console_commands(Commands& commands) {
    commands.server("get_console_state", get_console_state, "profile", "accessToken");
    commands.server("submit_console_command", submit_console_command, "profile", "accessToken", "command");
    commands.server("list_managed_logs", list_managed_logs, "profile", "accessToken");
    commands.server("read_managed_log", read_managed_log, "profile", "accessToken", "logId", "cursor");
    commands.server("list_audit_events", list_audit_events, "profile", "accessToken", "cursor", "playerId");
}

} // namespace tarn
