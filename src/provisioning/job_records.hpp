/*
 * Describes the progress of the server's long jobs as JSON records: a status holds up to two job
 * summaries, and a summary may hold lines of raw output. Kinds, states and phases are plain text,
 * so values unknown to this program still fit.
 */
#pragma once

#include "json/record.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarn {

struct JobOutputLine {
    std::string id;
    std::optional<std::string> timestamp;
    std::string stream;
    std::string text;
};
TARN_RECORD(JobOutputLine, id, timestamp, stream, text)

/// One long piece of work on the server: an install, an update, SteamCMD or UE4SS.
struct JobSummary {
    std::string jobId;
    std::string kind;
    std::string state;
    std::string phase;
    std::optional<std::string> startedAt;
    std::optional<std::string> updatedAt;
    std::optional<std::string> completedAt;
    // None is not the same as 0: a job may have no measure of its progress.
    std::optional<std::int64_t> progressPercent;
    std::string summary;
    std::optional<std::string> latestMessage;
    std::optional<std::vector<JobOutputLine>> rawOutput;
    std::optional<std::string> errorMessage;
    // Has three states: applied, not applied, and nothing reported. Testing only whether it is set
    // would take a reported false for a success.
    std::optional<bool> managedUe4ssApplied;
    std::optional<std::string> managedUe4ssTag;
    std::optional<std::string> managedUe4ssAsset;
    std::optional<std::string> managedUe4ssSource;
};
TARN_RECORD(JobSummary, jobId, kind, state, phase, startedAt, updatedAt, completedAt, progressPercent, summary,
            latestMessage, rawOutput, errorMessage, managedUe4ssApplied, managedUe4ssTag, managedUe4ssAsset,
            managedUe4ssSource)

/// `lastJob` stays while another job is current.
struct InstallStatusResponse {
    // Both are empty when there is no job to report.
    std::optional<JobSummary> currentJob;
    std::optional<JobSummary> lastJob;
};
TARN_RECORD(InstallStatusResponse, currentJob, lastJob)

} // namespace tarn
