#pragma once

#include "runtime/installation_records.hpp"
#include "runtime/readiness_records.hpp"
#include "json/record.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tarn {

struct DashboardSnapshot {
    std::optional<std::int64_t> uptimeSeconds;
    std::int64_t playersOnline;
    std::optional<std::int64_t> maxPlayers;
    std::optional<std::int64_t> fps;
    std::optional<double> frameTimeMs;
};
TARN_RECORD(DashboardSnapshot, uptimeSeconds, playersOnline, maxPlayers, fps, frameTimeMs)

/// The cheap counterpart of the snapshot, which the dashboard polls.
struct ServerStatusResponse {
    std::string version;
    std::string serverName;
    std::string description;
    DashboardSnapshot dashboard;
};
TARN_RECORD(ServerStatusResponse, version, serverName, description, dashboard)

struct ServerSummary {
    std::string managedServerId;
    std::string displayName;
    std::string installMode;
    std::string platformTarget;
};
TARN_RECORD(ServerSummary, managedServerId, displayName, installMode, platformTarget)

/// The server sends more, such as `keepAliveEnabled`. The page gets those members from live events only.
struct RuntimeSnapshot {
    std::string status;
    std::optional<std::int64_t> pid;
    std::optional<std::string> startedAt;
    std::optional<std::string> lastExitAt;
    std::optional<std::int64_t> lastExitCode;
    bool pendingRestartRequired;
    bool pendingStartOnlyChanges;
};
TARN_RECORD(RuntimeSnapshot, status, pid, startedAt, lastExitAt, lastExitCode, pendingRestartRequired,
            pendingStartOnlyChanges)

/// The server's whole picture of the game server.
struct ServerSnapshotResponse {
    ServerSummary server;
    ManagedPathConfigDraft managedPaths;
    std::optional<ManagedPathStatus> managedPathStatus;
    ManagedUE4SSStatus ue4ss;
    ManagedStartupArgsDocumentResponse startupArgs;
    ReadinessSnapshot readiness;
    CapabilitySnapshot capabilities;
    RuntimeSnapshot runtime;
    DashboardSnapshot dashboard;
    PendingChangeSummary pendingChanges;
};
TARN_RECORD(ServerSnapshotResponse, server, managedPaths, managedPathStatus, ue4ss, startupArgs, readiness,
            capabilities, runtime, dashboard, pendingChanges)

/// `force` stops at once; otherwise the players see `message` and get `warningSeconds` to leave.
struct RuntimeStopRequest {
    json::Omittable<std::int64_t> warningSeconds;
    json::Omittable<std::string> message;
    json::Omittable<bool> force;
};
TARN_RECORD(RuntimeStopRequest, warningSeconds, message, force)

} // namespace tarn
