/*
 * Gathers events under one mutex and hands them out in batches, while a flag tells whether a
 * delivery is running: the `push` that sets it has its caller start one, which lasts until
 * `take_batch` gives nothing.
 */
#include "platform/event_queue.hpp"

#include <utility>

namespace tarn::platform {

bool EventQueue::push(std::string event) {
    const std::scoped_lock lock(mutex_);
    waiting_bytes_ += event.size();
    events_.push_back(std::move(event));
    return !std::exchange(delivering_, true);
}

std::optional<std::string> EventQueue::take_batch() {
    std::vector<std::function<void()>> ready;
    std::string batch;
    {
        const std::scoped_lock lock(mutex_);
        if (events_.empty()) {
            // Cleared under the same lock that found the queue empty, so the next `push` starts a
            // new delivery and no event is stranded.
            delivering_ = false;
            return std::nullopt;
        }
        for (; !events_.empty() && batch.size() < batch_bytes; events_.pop_front()) {
            batch += batch.empty() ? '[' : ',';
            batch += events_.front();
            waiting_bytes_ -= events_.front().size();
        }
        batch += ']';
        if (has_room_locked())
            ready.swap(waiting_for_room_);
    }
    // Outside the lock, as a waiter may well queue the next event at once.
    for (const auto& call : ready)
        call();
    return batch;
}

bool EventQueue::has_room() {
    const std::scoped_lock lock(mutex_);
    return has_room_locked();
}

void EventQueue::on_room(std::function<void()> ready) {
    {
        const std::scoped_lock lock(mutex_);
        // Checked and queued under one lock, or a batch taken in between could make room
        // unnoticed.
        if (!has_room_locked()) {
            waiting_for_room_.push_back(std::move(ready));
            return;
        }
    }
    ready();
}

} // namespace tarn::platform
