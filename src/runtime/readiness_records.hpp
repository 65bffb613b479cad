#pragma once

#include "json/record.hpp"

#include <optional>
#include <string>

namespace tarn {

struct ReadinessCheck {
    std::string key;
    std::string status;
    std::string summary;
    std::optional<std::string> detail;
};
TARN_RECORD(ReadinessCheck, key, status, summary, detail)

struct ReadinessNextAction {
    std::string kind;
    std::string title;
    std::string description;
    std::optional<std::string> primaryActionLabel;
};
TARN_RECORD(ReadinessNextAction, kind, title, description, primaryActionLabel)

/// How ready the game server is to run, and the step that the server proposes next.
struct ReadinessSnapshot {
    std::string overall;
    json::ListOrEmpty<ReadinessCheck> checks;
    ReadinessNextAction nextAction;
};
TARN_RECORD(ReadinessSnapshot, overall, checks, nextAction)

struct CapabilityState {
    std::string status;
    std::string summary;
    std::optional<std::string> detail;
};
TARN_RECORD(CapabilityState, status, summary, detail)

/// Which of the server's ways of managing the game server work at the moment.
struct CapabilitySnapshot {
    CapabilityState processControl;
    CapabilityState restApi;
    CapabilityState settingsFile;
    CapabilityState managedLogs;
    CapabilityState saveFiles;
    CapabilityState backupAccess;
    CapabilityState rcon;
};
TARN_RECORD(CapabilitySnapshot, processControl, restApi, settingsFile, managedLogs, saveFiles, backupAccess, rcon)

struct PendingChangeItem {
    std::string area;
    std::string summary;
};
TARN_RECORD(PendingChangeItem, area, summary)

/// Saved changes that wait for a start or a restart of the game server.
struct PendingChangeSummary {
    bool hasPendingChanges;
    bool requiresRestart;
    bool requiresStart;
    json::ListOrEmpty<PendingChangeItem> items;
};
TARN_RECORD(PendingChangeSummary, hasPendingChanges, requiresRestart, requiresStart, items)

} // namespace tarn
