#include "bridge/task_pool.hpp"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>

#include <algorithm>
#include <thread>
#include <vector>

namespace tarn {

namespace asio = boost::asio;

/// Not `asio::thread_pool`, which drops its unfinished tasks only when it is destroyed. The tasks refer to services,
/// and services hold strands and timers: the tasks must go before the services, and the context after them.
class TaskPool::Workers : public asio::io_context {
public:
    Workers() {
        std::generate_n(std::back_inserter(threads_), std::max(1U, std::thread::hardware_concurrency()),
                        [this] { return std::jthread([this] { run(); }); });
    }

    void end() {
        stop();
        threads_.clear();
        shutdown();
    }

private:
    asio::executor_work_guard<executor_type> keep_running_{get_executor()};
    std::vector<std::jthread> threads_;
};

TaskPool::TaskPool() = default;

TaskPool::~TaskPool() {
    stop();
}

asio::any_io_executor TaskPool::make_strand() {
    std::call_once(started_, [this] { workers_ = std::make_unique<Workers>(); });
    return asio::make_strand(workers_->get_executor());
}

void TaskPool::stop() {
    if (workers_)
        workers_->end();
}

} // namespace tarn
