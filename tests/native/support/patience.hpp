#pragma once

#include <fmt/core.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace tarn::testing {

/// The longest that a test waits for anything: ample on a busy machine under the sanitizers, and short enough that a
/// fault which leaves a wait unmet fails its test in seconds instead of hanging it.
inline constexpr std::chrono::seconds patience{20};

/// What a test throws when a wait is over: the test fails at once, and says what did not come.
class WaitedInVain : public std::runtime_error {
public:
    explicit WaitedInVain(std::string_view what)
        : std::runtime_error(fmt::format("Waited {} s in vain for {}.", patience.count(), what)) {}
};

/// Waits for a future or a shared one.
template <typename Future>
void wait_within(const Future& future, std::string_view what) {
    if (future.wait_for(patience) != std::future_status::ready)
        throw WaitedInVain(what);
}

template <typename Value>
Value get_within(std::future<Value>& future, std::string_view what) {
    wait_within(future, what);
    return future.get();
}

/// Waits until `holds` is true, as `condition_variable::wait` does.
template <typename Holds>
void wait_within(std::condition_variable& changed, std::unique_lock<std::mutex>& lock, Holds holds,
                 std::string_view what) {
    if (!changed.wait_for(lock, patience, holds))
        throw WaitedInVain(what);
}

} // namespace tarn::testing
