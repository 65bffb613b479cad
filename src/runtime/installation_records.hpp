/*
 * Describes where the game server is installed and how it is started, as records for the JSON
 * code. Each struct is followed by a `TARN_RECORD` that names its members again, so a member that
 * is added, renamed or removed has to change in both places. The path draft serves snapshots and
 * setups alike, so a change to it affects both.
 */
#pragma once

#include "json/record.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tarn {

/// Paths on the server's machine. They come with a snapshot and go back with a setup.
struct ManagedPathConfigDraft {
    // The one path that the type demands; each of the others can be absent by itself.
    std::string installRoot;
    std::optional<std::string> steamCmdRoot;
    std::optional<std::string> executablePath;
    std::optional<std::string> settingsPath;
    std::optional<std::string> savePath;
    std::optional<std::string> logPath;
    std::optional<std::string> backupPath;
};
TARN_RECORD(ManagedPathConfigDraft, installRoot, steamCmdRoot, executablePath, settingsPath, savePath, logPath,
            backupPath)

struct ManagedPathStatus {
    // A plain bool cannot say "unknown". `ServerSnapshotResponse` therefore holds this record as
    // an optional and can lack it as a whole.
    bool installRootExists;
    bool steamCmdRootExists;
    bool steamCmdExecutableExists;
};
TARN_RECORD(ManagedPathStatus, installRootExists, steamCmdRootExists, steamCmdExecutableExists)

struct ManagedUE4SSStatus {
    std::string supportStatus;
    std::string installState;
    std::string summary;
    std::optional<std::string> detail;
    std::optional<std::string> targetRoot;
    std::optional<std::string> lastKnownActionRecommendation;
    bool managedByTarn;
    // Nothing in the type ties these to `managedByTarn`, so check each one before use even when
    // that is true.
    std::optional<std::string> managedSourceTag;
    std::optional<std::string> managedAssetName;
    std::optional<std::string> lastManagedAt;
};
TARN_RECORD(ManagedUE4SSStatus, supportStatus, installState, summary, detail, targetRoot, lastKnownActionRecommendation,
            managedByTarn, managedSourceTag, managedAssetName, lastManagedAt)

/// The editable part of the start-up arguments.
struct ManagedStartupArgsValues {
    bool publicLobby;
    json::ListOrEmpty<std::string> extraArguments;
};
TARN_RECORD(ManagedStartupArgsValues, publicLobby, extraArguments)

struct ManagedStartupArgsDocumentResponse {
    std::string revision;
    std::string executablePath;
    // Stands outside `values`, so it is not among the editable arguments.
    std::optional<std::int64_t> derivedPublicPort;
    ManagedStartupArgsValues values;
    json::ListOrEmpty<std::string> launchPreview;
};
TARN_RECORD(ManagedStartupArgsDocumentResponse, revision, executablePath, derivedPublicPort, values, launchPreview)

} // namespace tarn
