#pragma once

#include "bridge/commands.hpp"
#include "bridge/invoke.hpp"
#include "bridge/services.hpp"
#include "bridge/task_pool.hpp"

#include <optional>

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

    /// For the main thread. Answers exactly once, whatever the call holds: at once, for a local command.
    void dispatch_command(Invoke invoke);

private:
    Commands commands_;
    Services services_;
    TaskPool& pool_;
    /// Where the queued commands run. Made when the first is called, so that a host that never calls one starts no
    /// worker for it.
    std::optional<boost::asio::any_io_executor> queue_;
    std::uint64_t calls_ = 0;
};

} // namespace tarn
