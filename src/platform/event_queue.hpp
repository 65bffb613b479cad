#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tarn::platform {

/// App events on their way to the page. One batch is under way at a time, and whatever arrives meanwhile waits for the
/// next: a lone event leaves at once, and a flood costs the window a few large messages at the page's own pace.
class EventQueue {
public:
    /// A batch is closed once it reaches this size, so that the page can paint and take input between two of them.
    static constexpr std::size_t batch_bytes = std::size_t{128} * 1024;
    /// Past this many waiting bytes the queue has no room: a source that can wait does so until the page catches up.
    static constexpr std::size_t held_bytes = 8 * batch_bytes;

    /// Adds an event's JSON text, room or not. True when no delivery is running, and the caller has to start one.
    [[nodiscard]] bool push(std::string event);

    /// The oldest events as a JSON array. Nothing when none is left, which ends the running delivery. Calls those
    /// waiting for room when there is room again.
    std::optional<std::string> take_batch();

    [[nodiscard]] bool has_room();

    /// Calls `ready` once the queue has room: at once if it has, or else from the `take_batch` that makes room.
    void on_room(std::function<void()> ready);

private:
    [[nodiscard]] bool has_room_locked() const { return waiting_bytes_ < held_bytes; }

    std::mutex mutex_;
    std::deque<std::string> events_;
    std::size_t waiting_bytes_ = 0;
    std::vector<std::function<void()>> waiting_for_room_;
    bool delivering_ = false;
};

} // namespace tarn::platform
