#pragma once

#include "base/task.hpp"

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/any_io_executor.hpp>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace tarn {

/// Lets the commands that use or change a profile's saved token run one at a time.
///
/// The server accepts each refresh token once. Of two restores that overlapped, the second would be refused, and would
/// then remove the token that the first had just saved.
class SessionQueue {
    struct PassOn {
        std::string profile_id;
        void operator()(SessionQueue* queue) const { queue->pass_on(profile_id); }
    };

public:
    /// While it lives, no other task has a turn for the same profile.
    using Turn = std::unique_ptr<SessionQueue, PassOn>;

    /// Turns are given in the order of asking. A waiting task holds no thread.
    Task<Turn> wait_turn(std::string profile_id);

private:
    struct Waiter {
        boost::asio::any_io_executor executor;
        boost::asio::any_completion_handler<void(Turn)> resume;
    };

    void enqueue(const std::string& profile_id, Waiter waiter);
    void pass_on(const std::string& profile_id);
    void grant(const std::string& profile_id, Waiter waiter);

    std::mutex mutex_;
    /// A profile has an entry exactly while some task has its turn.
    std::map<std::string, std::deque<Waiter>> waiting_;
};

} // namespace tarn
