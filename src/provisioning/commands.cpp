/*
 * Forwards the page's commands for installing, adopting and configuring the game server. Each
 * handler sends one authorized request to a path under `/api/server` and returns that request's
 * task as its own, so failures and answers reach the caller unchanged. Reads carry no body, jobs
 * carry an empty object, and saves and the validation carry the page's input. No state is kept
 * between calls: the progress of a job and the revision of a document travel in the records, and
 * the page brings them back where they are needed.
 */
#include "provisioning/commands.hpp"

#include "access/requests.hpp"
#include "bridge/commands.hpp"
#include "provisioning/job_records.hpp"
#include "provisioning/settings_records.hpp"
#include "provisioning/setup_records.hpp"
#include "runtime/records.hpp"

namespace tarn {
namespace {

// The way to follow a job after it was started: the same record that the four jobs answer with, so
// the page can treat the first answer and every later poll alike.
Task<json::Written<InstallStatusResponse>> get_install_status(const ConnectionProfile& profile,
                                                              const std::string& token) {
    return get_authorized_json<json::Written<InstallStatusResponse>>(profile, token,
                                                                     endpoint("/api/server/install-status"));
}

// The four jobs answer as soon as the server has taken them on. The page follows them by polling and live events.

Task<json::Written<InstallStatusResponse>> run_managed_install(const ConnectionProfile& profile,
                                                               const std::string& token) {
    // The status in this answer describes a job that has just been taken on, not its outcome. A
    // task that completes here therefore does not mean that the game server is installed; that
    // shows in a later status.
    return post_authorized_json<json::Written<InstallStatusResponse>>(profile, token, endpoint("/api/server/install"),
                                                                      json::object());
}

Task<json::Written<InstallStatusResponse>> run_managed_update(const ConnectionProfile& profile,
                                                              const std::string& token) {
    return post_authorized_json<json::Written<InstallStatusResponse>>(profile, token, endpoint("/api/server/update"),
                                                                      json::object());
}

Task<json::Written<InstallStatusResponse>> run_managed_steamcmd(const ConnectionProfile& profile,
                                                                const std::string& token) {
    const auto path = endpoint("/api/server/steamcmd");
    return post_authorized_json<json::Written<InstallStatusResponse>>(profile, token, path, json::object());
}

Task<json::Written<InstallStatusResponse>> run_managed_ue4ss(const ConnectionProfile& profile,
                                                             const std::string& token) {
    return post_authorized_json<json::Written<InstallStatusResponse>>(profile, token, endpoint("/api/server/ue4ss"),
                                                                      json::object());
}

Task<json::Written<ServerSnapshotResponse>> save_managed_server_setup(const ConnectionProfile& profile,
                                                                      const std::string& token,
                                                                      const ManagedServerSetupInput& input) {
    // The input is the request's body as it stands. The answer is a snapshot of the server rather
    // than an echo of the input, so the page can show the state after the save without a second
    // request.
    return post_authorized_json<json::Written<ServerSnapshotResponse>>(profile, token,
                                                                       endpoint("/api/server/managed-setup"), input);
}

// Takes the same input as `save_managed_server_setup` but posts it to a path of its own and
// answers with a validation result, so the page can check a setup with the very values that it
// would then save.
Task<json::Written<AttachValidationResponse>> validate_existing_server(const ConnectionProfile& profile,
                                                                       const std::string& token,
                                                                       const ManagedServerSetupInput& input) {
    const auto path = endpoint("/api/server/validate-existing");
    return post_authorized_json<json::Written<AttachValidationResponse>>(profile, token, path, input);
}

Task<json::Written<ServerSettingsDocumentResponse>> get_managed_settings(const ConnectionProfile& profile,
                                                                         const std::string& token) {
    return get_authorized_json<json::Written<ServerSettingsDocumentResponse>>(profile, token,
                                                                              endpoint("/api/server/settings"));
}

// Answers with the same document as `get_managed_settings`, revisions included. The two halves
// have a revision each: a page that loaded `palworld` at "a1" and `managedServer` at "b1" sends
// these as the two `baseRevision` values, then takes the revisions in the answer as the base of
// its next save. Reusing "a1" would name a document that may since have been replaced.
Task<json::Written<ServerSettingsDocumentResponse>> save_managed_settings(const ConnectionProfile& profile,
                                                                          const std::string& token,
                                                                          const ServerSettingsUpdateInput& input) {
    const auto path = endpoint("/api/server/settings");
    return post_authorized_json<json::Written<ServerSettingsDocumentResponse>>(profile, token, path, input);
}

Task<json::Written<ManagedStartupArgsDocumentResponse>> get_managed_startup_args(const ConnectionProfile& profile,
                                                                                 const std::string& token) {
    const auto path = endpoint("/api/server/startup-args");
    return get_authorized_json<json::Written<ManagedStartupArgsDocumentResponse>>(profile, token, path);
}

// Works like `save_managed_settings`, with two differences in the input: a single `baseRevision`
// covers all the arguments, and the values are a typed record instead of untyped JSON, so a new
// argument needs a member there before it can pass through.
Task<json::Written<ManagedStartupArgsDocumentResponse>>
save_managed_startup_args(const ConnectionProfile& profile, const std::string& token,
                          const ManagedStartupArgsUpdateInput& input) {
    const auto path = endpoint("/api/server/startup-args");
    return post_authorized_json<json::Written<ManagedStartupArgsDocumentResponse>>(profile, token, path, input);
}

} // namespace

// Each handler becomes callable under the name given first. The remaining names match its
// parameters by position, so the third, `input`, is read as whichever input record that handler
// declares. A handler that gains a parameter needs its name added here, in the same place.
void add_provisioning_commands(Commands& commands) {
    commands.server("get_install_status", get_install_status, "profile", "accessToken");
    commands.server("run_managed_install", run_managed_install, "profile", "accessToken");
    commands.server("run_managed_update", run_managed_update, "profile", "accessToken");
    commands.server("run_managed_steamcmd", run_managed_steamcmd, "profile", "accessToken");
    commands.server("run_managed_ue4ss", run_managed_ue4ss, "profile", "accessToken");
    commands.server("save_managed_server_setup", save_managed_server_setup, "profile", "accessToken", "input");
    commands.server("validate_existing_server", validate_existing_server, "profile", "accessToken", "input");
    commands.server("get_managed_settings", get_managed_settings, "profile", "accessToken");
    commands.server("save_managed_settings", save_managed_settings, "profile", "accessToken", "input");
    commands.server("get_managed_startup_args", get_managed_startup_args, "profile", "accessToken");
    commands.server("save_managed_startup_args", save_managed_startup_args, "profile", "accessToken", "input");
}

} // namespace tarn
