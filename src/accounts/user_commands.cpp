/*
 * Passes the user account commands and the bootstrap owner commands on to the server, each as one
 * authorized request. Most of them return the request's task directly and keep no state.
 * `update_user` is the exception: its answer can mean that the profile's saved refresh token must
 * go, so it works under a turn from the `SessionQueue`.
 */
#include "accounts/commands.hpp"

#include "access/requests.hpp"
#include "accounts/session_queue.hpp"
#include "accounts/user_records.hpp"
#include "bridge/commands.hpp"
#include "store/store.hpp"

namespace tarn {
namespace {

Task<json::Written<UserListResponse>> list_users(const ConnectionProfile& profile, const std::string& token) {
    return get_authorized_json<json::Written<UserListResponse>>(profile, token, endpoint("/api/users"));
}

Task<json::Written<UserMutationResponse>> create_user(const ConnectionProfile& profile, const std::string& token,
                                                      const CreateUserInput& input) {
    return post_authorized_json<json::Written<UserMutationResponse>>(profile, token, endpoint("/api/users"), input);
}

// A coroutine, unlike its neighbours, because it has work left after the answer arrives. Its
// parameters are references, so the caller must keep the arguments alive until the task is done.
Task<UserMutationResponse> update_user(Store& store, SessionQueue& queue, const ConnectionProfile& profile,
                                       const std::string& token, const std::string& user_id,
                                       const UpdateUserInput& input) {
    // Taken before the request, not just before the removal. Otherwise a restore could run in
    // between and save a new token, which the removal would then delete.
    const auto turn = co_await queue.wait_turn(profile.id);
    const auto path = endpoint("/api/users/{}", user_id);
    auto answer = co_await patch_authorized_json<UserMutationResponse>(profile, token, path, input);
    // Only an explicit true removes the token; a missing flag is read as false. Changing another
    // user's account, which does not end the caller's session, thus keeps the saved sign-in.
    if (answer.reauthRequired.value_or(false))
        co_await store.remove_saved_refresh_token(profile.id);
    co_return answer;
}

Task<json::Compact> delete_user(const ConnectionProfile& profile, const std::string& token,
                                const std::string& user_id) {
    return delete_authorized(profile, token, endpoint("/api/users/{}", user_id));
}

Task<json::Written<BootstrapOwnerStatusResponse>> get_bootstrap_owner_status(const ConnectionProfile& profile,
                                                                             const std::string& token) {
    const auto path = endpoint("/api/auth/bootstrap-owner/status");
    return get_authorized_json<json::Written<BootstrapOwnerStatusResponse>>(profile, token, path);
}

// Sends only the chosen user's id. The answer is the same status record that
// `get_bootstrap_owner_status` gives, so the new state is known without asking again.
Task<json::Written<BootstrapOwnerStatusResponse>>
resolve_bootstrap_owner(const ConnectionProfile& profile, const std::string& token, const std::string& user_id) {
    const auto path = endpoint("/api/auth/bootstrap-owner/resolve");
    return post_authorized_json<json::Written<BootstrapOwnerStatusResponse>>(profile, token, path,
                                                                             json::object("userId", user_id));
}

// Differs from `resolve_bootstrap_owner` in its route alone. The status record has a separate flag
// for each way: `mayResolve` and `hostLocalRecoveryAllowed`.
Task<json::Written<BootstrapOwnerStatusResponse>>
recover_bootstrap_owner(const ConnectionProfile& profile, const std::string& token, const std::string& user_id) {
    const auto path = endpoint("/api/auth/bootstrap-owner/recover");
    return post_authorized_json<json::Written<BootstrapOwnerStatusResponse>>(profile, token, path,
                                                                             json::object("userId", user_id));
}

} // namespace

// Each name stands for the parameter at the same place, not counting the services. A parameter
// added to a function above needs its name added here, at the same position.
void add_user_commands(Commands& commands) {
    commands.server("list_users", list_users, "profile", "accessToken");
    commands.server("create_user", create_user, "profile", "accessToken", "input");
    commands.server("update_user", update_user, "profile", "accessToken", "userId", "input");
    commands.server("delete_user", delete_user, "profile", "accessToken", "userId");
    commands.server("get_bootstrap_owner_status", get_bootstrap_owner_status, "profile", "accessToken");
    commands.server("resolve_bootstrap_owner", resolve_bootstrap_owner, "profile", "accessToken", "userId");
    commands.server("recover_bootstrap_owner", recover_bootstrap_owner, "profile", "accessToken", "userId");
}

} // namespace tarn
