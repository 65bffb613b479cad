#pragma once

#include "json/record.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tarn {

/// One console command on its way through the server's queue.
struct ConsoleJobSummary {
    std::string jobId;
    std::string command;
    std::string state;
    std::string summary;
    std::string submittedBy;
    std::string queuedAt;
    std::optional<std::string> startedAt;
    std::string updatedAt;
    std::optional<std::string> completedAt;
    std::string latestMessage;
    std::optional<std::string> errorMessage;
};
TARN_RECORD(ConsoleJobSummary, jobId, command, state, summary, submittedBy, queuedAt, startedAt, updatedAt, completedAt,
            latestMessage, errorMessage)

struct ConsoleLine {
    std::string id;
    std::string timestamp;
    std::string source;
    std::string text;
};
TARN_RECORD(ConsoleLine, id, timestamp, source, text)

struct ConsoleStateResponse {
    std::optional<ConsoleJobSummary> currentJob;
    json::ListOrEmpty<ConsoleJobSummary> queuedJobs;
    json::ListOrEmpty<ConsoleLine> recentLines;
};
TARN_RECORD(ConsoleStateResponse, currentJob, queuedJobs, recentLines)

struct ConsoleCommandResponse {
    bool submitted;
    ConsoleJobSummary job;
};
TARN_RECORD(ConsoleCommandResponse, submitted, job)

struct LogListItem {
    std::string logId;
    std::string label;
    std::string pathHint;
    bool isActive;
    std::optional<std::string> lastModifiedAt;
    std::optional<std::uint64_t> sizeBytes;
};
TARN_RECORD(LogListItem, logId, label, pathHint, isActive, lastModifiedAt, sizeBytes)

struct LogListResponse {
    json::ListOrEmpty<LogListItem> items;
};
TARN_RECORD(LogListResponse, items)

/// One section of a log file. `nextCursor` is the server's own token for where the next one starts.
struct LogReadResponse {
    std::string logId;
    std::string content;
    bool truncated;
    std::optional<std::string> nextCursor;
};
TARN_RECORD(LogReadResponse, logId, content, truncated, nextCursor)

struct AuditRelatedPlayer {
    std::string playerId;
    std::string latestDisplayName;
    std::optional<std::string> latestPlatformId;
    bool lastKnownOnline;
};
TARN_RECORD(AuditRelatedPlayer, playerId, latestDisplayName, latestPlatformId, lastKnownOnline)

struct AuditEventRecord {
    std::string id;
    std::string occurredAt;
    std::string actorType;
    std::string actorLabel;
    std::string action;
    std::optional<std::string> target;
    std::optional<AuditRelatedPlayer> relatedPlayer;
    std::string summary;
    std::optional<std::string> detail;
};
TARN_RECORD(AuditEventRecord, id, occurredAt, actorType, actorLabel, action, target, relatedPlayer, summary, detail)

struct AuditListResponse {
    json::ListOrEmpty<AuditEventRecord> items;
    std::optional<std::string> nextCursor;
};
TARN_RECORD(AuditListResponse, items, nextCursor)

} // namespace tarn
