/*
 * Passes the role commands on to `/api/roles`, each as one authorized request whose task is
 * returned directly. Nothing here uses the saved token, so no command waits for a turn in the
 * session queue.
 */
#include "accounts/commands.hpp"

#include "access/requests.hpp"
#include "accounts/role_records.hpp"
#include "bridge/commands.hpp"

namespace tarn {
namespace {

Task<json::Written<RoleListResponse>> list_roles(const ConnectionProfile& profile, const std::string& token) {
    return get_authorized_json<json::Written<RoleListResponse>>(profile, token, endpoint("/api/roles"));
}

// The input may carry an id for the new role; in an update the id goes in the path alone.
Task<json::Written<RoleMutationResponse>> create_role(const ConnectionProfile& profile, const std::string& token,
                                                      const CreateRoleInput& input) {
    return post_authorized_json<json::Written<RoleMutationResponse>>(profile, token, endpoint("/api/roles"), input);
}

Task<json::Written<RoleMutationResponse>> update_role(const ConnectionProfile& profile, const std::string& token,
                                                      const std::string& role_id, const UpdateRoleInput& input) {
    return put_authorized_json<json::Written<RoleMutationResponse>>(profile, token, endpoint("/api/roles/{}", role_id),
                                                                    input);
}

// `delete_authorized` takes no body, so the replacement role travels in the query: role "r1"
// replaced by "r2" gives `/api/roles/r1?replacementRoleId=r2`.
Task<json::Compact> delete_role(const ConnectionProfile& profile, const std::string& token, const std::string& role_id,
                                const std::optional<std::string>& replacement_role_id) {
    const auto path = endpoint("/api/roles/{}", role_id).with_optional_query("replacementRoleId", replacement_role_id);
    return delete_authorized(profile, token, path);
}

} // namespace

// The names must keep the order of the parameters: `roleId` and `replacementRoleId` swapped would
// delete the wrong role.
void add_role_commands(Commands& commands) {
    commands.server("list_roles", list_roles, "profile", "accessToken");
    commands.server("create_role", create_role, "profile", "accessToken", "input");
    commands.server("update_role", update_role, "profile", "accessToken", "roleId", "input");
    commands.server("delete_role", delete_role, "profile", "accessToken", "roleId", "replacementRoleId");
}

} // namespace tarn
