/*
 * Describes the JSON that the backup commands exchange with the server and the page. A list
 * response holds the coverage and the backups, and each backup holds its copies; the settings have
 * one record for reading and a smaller one for saving. Each struct is followed by a `TARN_RECORD`
 * that names its members, so a new member has to be added in both places.
 */
#pragma once

#include "json/record.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tarn {

/// One source of the backups: the saves, the settings or the logs.
struct BackupCoverageEntry {
    std::string key;
    std::string label;
    // Optional, so a source without a path can still be listed with its status and summary.
    std::optional<std::string> sourcePath;
    std::string status;
    std::string summary;
};
TARN_RECORD(BackupCoverageEntry, key, label, sourcePath, status, summary)

struct BackupCoverageSummary {
    std::string status;
    std::string summary;
    json::ListOrEmpty<BackupCoverageEntry> entries;
};
TARN_RECORD(BackupCoverageSummary, status, summary, entries)

/// The archive of one backup in one destination.
struct BackupCopySummary {
    std::string copyId;
    std::string destinationFolder;
    std::string resolvedPath;
    std::string artifactPath;
    // The flag and the numbers have no initializers: write `BackupCopySummary{}` to start from
    // false and zero, as a plain local declaration leaves them indeterminate.
    bool available;
    // Needs 64 bits: an archive of 5 GiB is 5368709120 bytes, more than a 32-bit integer holds.
    std::int64_t sizeBytes;
    std::optional<std::string> error;
};
TARN_RECORD(BackupCopySummary, copyId, destinationFolder, resolvedPath, artifactPath, available, sizeBytes, error)

struct BackupRecordSummary {
    std::string backupId;
    std::string name;
    std::string kind;
    std::string status;
    std::string createdAt;
    std::string createdBy;
    std::optional<std::string> primaryArtifactPath;
    std::int64_t totalSizeBytes;
    // Carried next to the list itself, and nothing in this record keeps the two in step. The same
    // goes for the copy counts and `copies`.
    std::int64_t warningCount;
    json::ListOrEmpty<std::string> warnings;
    std::int64_t copyCount;
    std::int64_t availableCopyCount;
    json::ListOrEmpty<BackupCopySummary> copies;
};
TARN_RECORD(BackupRecordSummary, backupId, name, kind, status, createdAt, createdBy, primaryArtifactPath,
            totalSizeBytes, warningCount, warnings, copyCount, availableCopyCount, copies)

struct BackupListResponse {
    // Describes the sources of the backups as a whole, not one of the items.
    BackupCoverageSummary coverage;
    json::ListOrEmpty<BackupRecordSummary> items;
    bool backupInProgress;
};
TARN_RECORD(BackupListResponse, coverage, items, backupInProgress)

struct BackupDestinationStatus {
    std::string destinationFolder;
    std::string resolvedPath;
    std::string status;
    std::string summary;
    std::optional<std::string> detail;
};
TARN_RECORD(BackupDestinationStatus, destinationFolder, resolvedPath, status, summary, detail)

struct BackupSettingsResponse {
    bool enabled;
    std::string destinationFolder;
    // Stands beside the single `destinationFolder`, and the update carries both as well, so a
    // change to one has to consider the other.
    json::ListOrEmpty<std::string> destinationFolders;
    std::int64_t intervalMinutes;
    bool deleteBackups;
    std::int64_t maxBackups;
    std::optional<std::string> lastSuccessfulBackupAt;
    bool backupInProgress;
    std::optional<std::string> resolvedDestinationPath;
    json::ListOrEmpty<BackupDestinationStatus> resolvedDestinations;
};
TARN_RECORD(BackupSettingsResponse, enabled, destinationFolder, destinationFolders, intervalMinutes, deleteBackups,
            maxBackups, lastSuccessfulBackupAt, backupInProgress, resolvedDestinationPath, resolvedDestinations)

struct BackupSettingsUpdateInput {
    // Has the same names and types as the settings that can be changed in
    // `BackupSettingsResponse`. What that record reports about progress, the last success and
    // resolved paths is left out here.
    bool enabled;
    std::string destinationFolder;
    json::ListOrEmpty<std::string> destinationFolders;
    std::int64_t intervalMinutes;
    bool deleteBackups;
    std::int64_t maxBackups;
};
TARN_RECORD(BackupSettingsUpdateInput, enabled, destinationFolder, destinationFolders, intervalMinutes, deleteBackups,
            maxBackups)

} // namespace tarn
