#pragma once

#include "base/task.hpp"
#include "bridge/app_events.hpp"
#include "bridge/commands.hpp"
#include "bridge/task_pool.hpp"

#include <functional>
#include <memory>
#include <mutex>

namespace tarn {

/// One stream's way to the page. Cancelling a task takes a moment; closing its outlet silences it at once.
class StreamOutlet {
public:
    explicit StreamOutlet(AppEvents& events) : events_(events) {}

    template <typename Payload>
    void emit(std::string_view event, Payload&& payload) {
        const std::scoped_lock lock(mutex_);
        if (is_open_)
            events_.emit(event, std::forward<Payload>(payload));
    }

    /// Waits while the page falls behind. Throws when the task is cancelled meanwhile.
    Task<> room();

    void close() {
        const std::scoped_lock lock(mutex_);
        is_open_ = false;
    }

private:
    AppEvents& events_;
    std::mutex mutex_;
    bool is_open_ = true;
};

/// Holds the one running stream. Starts and stops count in the order in which the page called them, not in that in
/// which they get here: a start probes the server first, and may be overtaken meanwhile.
class EventStreamState {
public:
    /// Lives as long as the task that it makes.
    using Stream = std::function<Task<>(StreamOutlet&)>;

    EventStreamState(TaskPool& pool, AppEvents& events) : pool_(pool), events_(events) {}

    /// Replaces the running stream, unless a later call has already started or stopped one.
    void start(CallNumber call, Stream stream);

    /// Once this returns, no stream of an earlier call emits anything.
    void stop(CallNumber call);

private:
    class Running;

    bool take_over(CallNumber call);

    TaskPool& pool_;
    AppEvents& events_;
    std::mutex mutex_;
    CallNumber latest_call_{};
    std::shared_ptr<Running> running_;
};

} // namespace tarn
