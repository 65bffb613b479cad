#include "shell/subscriptions.hpp"

#include <algorithm>

namespace tarn::shell {

Subscriptions::Id Subscriptions::add(std::string event) {
    const std::scoped_lock lock(mutex_);
    events_.emplace(++last_id_, std::move(event));
    return last_id_;
}

void Subscriptions::remove(std::string_view event, Id id) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = events_.find(id); found != events_.end() && found->second == event)
        events_.erase(found);
}

bool Subscriptions::has(std::string_view event) const {
    const std::scoped_lock lock(mutex_);
    return std::ranges::any_of(events_, [event](const auto& subscription) { return subscription.second == event; });
}

} // namespace tarn::shell
