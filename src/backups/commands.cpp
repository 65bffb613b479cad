/*
 * Maps the page's backup commands to requests on the server's backup endpoints. Each function
 * hands the caller's profile and token to one request helper and returns that helper's task
 * without awaiting it, so the request runs once the bridge awaits the task. A failure travels as
 * an exception through that task to the dispatcher.
 */
#include "backups/commands.hpp"

#include "access/requests.hpp"
#include "backups/records.hpp"
#include "bridge/commands.hpp"

namespace tarn {
namespace {

Task<json::Written<BackupListResponse>> list_backups(const ConnectionProfile& profile, const std::string& token) {
    return get_authorized_json<json::Written<BackupListResponse>>(profile, token, endpoint("/api/backups"));
}

Task<json::Written<BackupRecordSummary>> create_backup(const ConnectionProfile& profile, const std::string& token) {
    // The body is an empty object, since this command takes no input that it could send.
    return post_authorized_json<json::Written<BackupRecordSummary>>(profile, token, endpoint("/api/backups"),
                                                                    json::object());
}

Task<json::Compact> delete_backup(const ConnectionProfile& profile, const std::string& token,
                                  const std::string& backup_id) {
    return delete_authorized(profile, token, endpoint("/api/backups/{}", backup_id));
}

Task<json::Written<BackupSettingsResponse>> get_backup_settings(const ConnectionProfile& profile,
                                                                const std::string& token) {
    return get_authorized_json<json::Written<BackupSettingsResponse>>(profile, token,
                                                                      endpoint("/api/backups/settings"));
}

Task<json::Written<BackupSettingsResponse>> save_backup_settings(const ConnectionProfile& profile,
                                                                 const std::string& token,
                                                                 const BackupSettingsUpdateInput& input) {
    return patch_authorized_json<json::Written<BackupSettingsResponse>>(profile, token,
                                                                        endpoint("/api/backups/settings"), input);
}

} // namespace

// Keys match the functions' last parameters by position. The parameters here are all references,
// so a key left out would pass the static assertion in `Binding` and turn the profile into a
// lookup among the services. The functions also need `server`: it keeps the values that they refer
// to alive in `run_and_encode`, while `queued` refuses reference parameters.
void add_backup_commands(Commands& commands) {
    commands.server("list_backups", list_backups, "profile", "accessToken");
    commands.server("create_backup", create_backup, "profile", "accessToken");
    commands.server("delete_backup", delete_backup, "profile", "accessToken", "backupId");
    commands.server("get_backup_settings", get_backup_settings, "profile", "accessToken");
    commands.server("save_backup_settings", save_backup_settings, "profile", "accessToken", "input");
}

} // namespace tarn
