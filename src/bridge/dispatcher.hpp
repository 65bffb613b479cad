#pragma once

#include "bridge/commands.hpp"
#include "bridge/file_worker.hpp"
#include "bridge/invoke.hpp"
#include "bridge/services.hpp"
#include "bridge/task_pool.hpp"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

namespace tarn {

/// Takes calls to their commands, and is the one place where a command's failure is caught.
class Dispatcher {
public:
    explicit Dispatcher(Commands commands);
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;
    /// Drops the calls that are under way, unanswered, before the services that they use.
    ~Dispatcher();

    /// To be filled before the first call. The `TaskPool` is there from the start.
    Services& services() { return services_; }

    /// For the main thread. Answers exactly once, whatever the call holds: at once, for a local command, and with a
    /// failure once the dispatcher is closing.
    void dispatch_command(Invoke invoke);

    /// Takes no more calls, and waits until every queued command and file command under way has ended, for at most
    /// `patience`. Answers, one line each, what the page may not hear of any more: those that failed once closing had
    /// begun, with their failure, those whose result says what it could not keep, and those that had not ended. For
    /// any thread.
    std::vector<std::string> close(std::chrono::milliseconds patience);

    /// Runs `work` on the file worker, after what was handed to it before: for what may wait on a slow disk or on the
    /// desktop, as the file commands do. For any thread.
    void on_file_worker(std::function<void()> work) { files_.post(std::move(work)); }

private:
    Task<void> run_queued(Task<std::string> task, CallNumber number, Invoke invoke);
    void end_queued(CallNumber number, const Answer& answer);

    Commands commands_;
    Services services_;
    TaskPool& pool_;
    FileWorker files_;
    std::uint64_t calls_ = 0;

    std::mutex mutex_;
    std::condition_variable queued_ended_;
    /// Guarded by `mutex_`, as are the two below.
    bool closing_ = false;
    /// What each queued command and file command under way was called for, by call.
    std::map<std::uint64_t, std::string> queued_under_way_;
    std::vector<std::string> failed_while_closing_;
};

} // namespace tarn
