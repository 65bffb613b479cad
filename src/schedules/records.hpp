/*
 * Holds the scheduler's records: a task with its recurrence, and the two envelopes in which the
 * server sends a list or a single task. The handlers for creating, updating and running unwrap the
 * single one.
 */
#pragma once

#include "json/record.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tarn {

/// `at` is a time of day such as "03:00" in `timezone`. Days of the week count from 0 for Sunday.
struct ScheduledTaskRecurrence {
    // The type does not enforce which of the members below go with which `type`.
    std::string type;
    std::string at;
    // For example, 1 and 5 mean Monday and Friday.
    json::ListOrEmpty<std::int64_t> daysOfWeek;
    std::optional<std::int64_t> dayOfMonth;
    std::optional<std::string> cronExpression;
    std::string timezone;
};
TARN_RECORD(ScheduledTaskRecurrence, type, at, daysOfWeek, dayOfMonth, cronExpression, timezone)

struct ScheduledTask {
    std::string id;
    std::string name;
    std::string description;
    std::string script;
    std::string scriptVersion;
    bool enabled;
    ScheduledTaskRecurrence recurrence;
    // Both run times can be absent, but `lastRunResult` is a string even then.
    std::optional<std::string> nextRunAt;
    std::optional<std::string> lastRunAt;
    std::string lastRunResult;
    std::string createdAt;
    std::string updatedAt;
};
TARN_RECORD(ScheduledTask, id, name, description, script, scriptVersion, enabled, recurrence, nextRunAt, lastRunAt,
            lastRunResult, createdAt, updatedAt)

struct ScheduledTaskListResponse {
    json::ListOrEmpty<ScheduledTask> tasks;
};
TARN_RECORD(ScheduledTaskListResponse, tasks)

struct ScheduledTaskMutationResponse {
    ScheduledTask task;
};
TARN_RECORD(ScheduledTaskMutationResponse, task)

} // namespace tarn
