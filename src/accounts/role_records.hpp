#pragma once

#include "json/record.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarn {

/// `permissions` maps permission keys to booleans. It stays untyped, so keys of newer servers survive an edit.
struct RoleRecord {
    std::string id;
    std::string name;
    json::Compact permissions;
    std::string createdAt;
    std::string updatedAt;
    std::int64_t assignedUserCount;
    bool isBuiltIn;
};
TARN_RECORD(RoleRecord, id, name, permissions, createdAt, updatedAt, assignedUserCount, isBuiltIn)

struct RoleListResponse {
    std::vector<RoleRecord> items;
};
TARN_RECORD(RoleListResponse, items)

struct RoleMutationResponse {
    RoleRecord role;
};
TARN_RECORD(RoleMutationResponse, role)

struct CreateRoleInput {
    std::optional<std::string> id;
    std::string name;
    json::Compact permissions;
};
TARN_RECORD(CreateRoleInput, id, name, permissions)

struct UpdateRoleInput {
    std::string name;
    json::Compact permissions;
};
TARN_RECORD(UpdateRoleInput, name, permissions)

} // namespace tarn
