/*
 * Lists, creates, changes, deletes and runs scheduled tasks through the server's
 * `/api/scheduler/tasks` endpoints. Creating, updating and running receive the task inside a
 * `ScheduledTaskMutationResponse` and pass on only the task, whereas the list keeps its envelope.
 * Nothing is cached here, so a list fetched earlier does not reflect a later change.
 */
#include "schedules/commands.hpp"

#include "access/requests.hpp"
#include "bridge/commands.hpp"
#include "schedules/records.hpp"

namespace tarn {
namespace {

Task<json::Written<ScheduledTaskListResponse>> list_scheduled_tasks(const ConnectionProfile& profile,
                                                                    const std::string& token) {
    return get_authorized_json<json::Written<ScheduledTaskListResponse>>(profile, token,
                                                                         endpoint("/api/scheduler/tasks"));
}

// The request is forwarded as it came, without a check of its members here. The coroutine keeps
// references to its parameters, not copies, so the arguments must outlive the task.
Task<ScheduledTask> create_scheduled_task(const ConnectionProfile& profile, const std::string& token,
                                          const json::Compact& request) {
    const auto path = endpoint("/api/scheduler/tasks");
    auto answer = co_await post_authorized_json<ScheduledTaskMutationResponse>(profile, token, path, request);
    // `answer.task` is a member, which `co_return` would copy without the explicit move.
    co_return std::move(answer.task);
}

Task<ScheduledTask> update_scheduled_task(const ConnectionProfile& profile, const std::string& token,
                                          const std::string& task_id, const json::Compact& request) {
    // The id takes the place of the braces: "nightly" leads to `/api/scheduler/tasks/nightly`. The
    // request carries no id of its own as far as this handler knows.
    const auto path = endpoint("/api/scheduler/tasks/{}", task_id);
    auto answer = co_await put_authorized_json<ScheduledTaskMutationResponse>(profile, token, path, request);
    co_return std::move(answer.task);
}

/// Unlike the other deletions, this one accepts any 2xx body, an empty one included.
Task<> delete_scheduled_task(const ConnectionProfile& profile, const std::string& token, const std::string& task_id) {
    return delete_authorized_ignoring_body(profile, token, endpoint("/api/scheduler/tasks/{}", task_id));
}

Task<ScheduledTask> run_scheduled_task_now(const ConnectionProfile& profile, const std::string& token,
                                           const std::string& task_id) {
    const auto path = endpoint("/api/scheduler/tasks/{}/run", task_id);
    // The run needs no input, so an empty object is the body. The result is the task as the server
    // answers it, not the output of its script.
    auto answer = co_await post_authorized_json<ScheduledTaskMutationResponse>(profile, token, path, json::object());
    co_return std::move(answer.task);
}

} // namespace

// The quoted argument names are the page's spelling, such as "taskId" for `task_id`. They follow
// the parameter order, so in an update the id comes before the request.
void add_schedule_commands(Commands& commands) {
    commands.server("list_scheduled_tasks", list_scheduled_tasks, "profile", "accessToken");
    commands.server("create_scheduled_task", create_scheduled_task, "profile", "accessToken", "request");
    commands.server("update_scheduled_task", update_scheduled_task, "profile", "accessToken", "taskId", "request");
    commands.server("delete_scheduled_task", delete_scheduled_task, "profile", "accessToken", "taskId");
    commands.server("run_scheduled_task_now", run_scheduled_task_now, "profile", "accessToken", "taskId");
}

} // namespace tarn
