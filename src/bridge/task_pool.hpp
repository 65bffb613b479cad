#pragma once

#include "base/task.hpp"

#include <boost/asio/any_io_executor.hpp>

#include <memory>
#include <mutex>

namespace tarn {

/// The workers on which tasks run: one for each logical processor, started when the first task needs them.
class TaskPool {
public:
    TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;
    ~TaskPool();

    /// A new strand. A task spawned on it never runs on two workers at once, and neither do its timers and sockets.
    boost::asio::any_io_executor make_strand();

    /// Ends the workers and drops every unfinished task. Strands stay valid, though nothing runs on them any more.
    void stop();

private:
    class Workers;

    std::once_flag started_;
    std::unique_ptr<Workers> workers_;
};

} // namespace tarn
