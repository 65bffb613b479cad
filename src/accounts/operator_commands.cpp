/*
 * Passes the operator commands on to `/api/operators`, with the caller's access token. Listing,
 * creating and deleting hand back the request's task directly. Updating also touches the profile's
 * saved refresh token, so it takes a turn in the `SessionQueue` and may change the `Store`.
 */
#include "accounts/commands.hpp"

#include "access/requests.hpp"
#include "accounts/operator_records.hpp"
#include "accounts/session_queue.hpp"
#include "bridge/commands.hpp"
#include "store/store.hpp"

namespace tarn {
namespace {

Task<json::Written<OperatorListResponse>> list_operators(const ConnectionProfile& profile, const std::string& token) {
    return get_authorized_json<json::Written<OperatorListResponse>>(profile, token, endpoint("/api/operators"));
}

Task<json::Written<OperatorMutationResponse>>
create_operator(const ConnectionProfile& profile, const std::string& token, const CreateOperatorInput& input) {
    return post_authorized_json<json::Written<OperatorMutationResponse>>(profile, token, endpoint("/api/operators"),
                                                                         input);
}

Task<OperatorMutationResponse> update_operator(Store& store, SessionQueue& queue, const ConnectionProfile& profile,
                                               const std::string& token, const std::string& user_id,
                                               const UpdateOperatorInput& input) {
    // Held until the function ends, so no sign-in or restore of this profile can save a new token
    // between the server's change and the removal below.
    const auto turn = co_await queue.wait_turn(profile.id);
    const auto path = endpoint("/api/operators/{}", user_id);
    auto answer = co_await patch_authorized_json<OperatorMutationResponse>(profile, token, path, input);
    // An answer without the flag counts as false and leaves the saved token alone. A failed
    // request throws above, so it never reaches the removal.
    if (answer.reauthRequired.value_or(false))
        co_await store.remove_saved_refresh_token(profile.id);
    co_return answer;
}

Task<json::Compact> delete_operator(const ConnectionProfile& profile, const std::string& token,
                                    const std::string& user_id) {
    return delete_authorized(profile, token, endpoint("/api/operators/{}", user_id));
}

} // namespace

// The names after each function stand for its parameters in order. `Store` and `SessionQueue` are
// services and get no name, so `update_operator` has six parameters but four names.
void add_operator_commands(Commands& commands) {
    commands.server("list_operators", list_operators, "profile", "accessToken");
    commands.server("create_operator", create_operator, "profile", "accessToken", "input");
    commands.server("update_operator", update_operator, "profile", "accessToken", "userId", "input");
    commands.server("delete_operator", delete_operator, "profile", "accessToken", "userId");
}

} // namespace tarn
