#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace tarn::platform {

/// App events on their way to the page. One batch is under way at a time, and whatever arrives meanwhile waits for the
/// next: a lone event leaves at once, and a flood costs the window a few large messages at the page's own pace.
class EventQueue {
public:
    /// A batch is closed once it reaches this size, so that the page can paint and take input between two of them.
    static constexpr std::size_t batch_bytes = std::size_t{128} * 1024;

    /// Adds an event's JSON text. True when no delivery is running, and the caller has to start one.
    [[nodiscard]] bool push(std::string event);

    /// The oldest events as a JSON array. Nothing when none is left, which ends the running delivery.
    std::optional<std::string> take_batch();

private:
    std::mutex mutex_;
    std::deque<std::string> events_;
    bool delivering_ = false;
};

} // namespace tarn::platform
