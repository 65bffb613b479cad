#pragma once

#include "json/record.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarn {

struct UserAccount {
    std::string id;
    std::string username;
    std::string roleId;
    std::string roleName;
    bool isEnabled;
    std::string createdAt;
    std::string updatedAt;
    std::int64_t activeSessionCount;
};
TARN_RECORD(UserAccount, id, username, roleId, roleName, isEnabled, createdAt, updatedAt, activeSessionCount)

struct UserListResponse {
    std::vector<UserAccount> items;
};
TARN_RECORD(UserListResponse, items)

/// `reauthRequired` is true when the change ended the caller's own session.
struct UserMutationResponse {
    UserAccount user;
    std::optional<bool> reauthRequired;
};
TARN_RECORD(UserMutationResponse, user, reauthRequired)

struct CreateUserInput {
    std::string username;
    std::string password;
    std::string roleId;
};
TARN_RECORD(CreateUserInput, username, password, roleId)

/// Without `newPassword` the account keeps its password.
struct UpdateUserInput {
    std::string username;
    std::optional<std::string> newPassword;
    std::string roleId;
    bool isEnabled;
};
TARN_RECORD(UpdateUserInput, username, newPassword, roleId, isEnabled)

/// Whether one owner account must still be designated as the bootstrap owner, and who could be.
struct BootstrapOwnerStatusResponse {
    bool required;
    bool resolved;
    bool mayResolve;
    bool hostLocalRecoveryAllowed;
    std::optional<std::string> bootstrapOwnerUserId;
    std::optional<UserAccount> bootstrapOwner;
    std::int64_t enabledOwnerCount;
    std::optional<std::string> message;
    std::optional<std::vector<std::string>> blockedActions;
    std::vector<UserAccount> candidates;
};
TARN_RECORD(BootstrapOwnerStatusResponse, required, resolved, mayResolve, hostLocalRecoveryAllowed,
            bootstrapOwnerUserId, bootstrapOwner, enabledOwnerCount, message, blockedActions, candidates)

} // namespace tarn
