#pragma once

#include "json/record.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarn {

/// An account as the server's compatibility interface shows it. That interface knows only owners.
struct OperatorAccount {
    std::string id;
    std::string username;
    std::string roleId;
    std::string roleName;
    bool isEnabled;
    std::string createdAt;
};
TARN_RECORD(OperatorAccount, id, username, roleId, roleName, isEnabled, createdAt)

struct OperatorListResponse {
    std::vector<OperatorAccount> items;
};
TARN_RECORD(OperatorListResponse, items)

/// `reauthRequired` is true when the change ended the caller's own session.
struct OperatorMutationResponse {
    OperatorAccount operator_;
    std::optional<bool> reauthRequired;
};
TARN_RECORD(OperatorMutationResponse, operator_, reauthRequired)

struct CreateOperatorInput {
    std::string username;
    std::string password;
};
TARN_RECORD(CreateOperatorInput, username, password)

/// Without `newPassword` the account keeps its password.
struct UpdateOperatorInput {
    std::string username;
    std::optional<std::string> newPassword;
    bool isEnabled;
};
TARN_RECORD(UpdateOperatorInput, username, newPassword, isEnabled)

} // namespace tarn
