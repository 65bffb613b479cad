#include "platform/event_queue.hpp"

#include <utility>

namespace tarn::platform {

bool EventQueue::push(std::string event) {
    const std::scoped_lock lock(mutex_);
    events_.push_back(std::move(event));
    return !std::exchange(delivering_, true);
}

std::optional<std::string> EventQueue::take_batch() {
    const std::scoped_lock lock(mutex_);
    if (events_.empty()) {
        delivering_ = false;
        return std::nullopt;
    }
    std::string batch;
    for (; !events_.empty() && batch.size() < batch_bytes; events_.pop_front()) {
        batch += batch.empty() ? '[' : ',';
        batch += events_.front();
    }
    batch += ']';
    return batch;
}

} // namespace tarn::platform
