#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace tarn::shell {

/// The app events that the page listens to. For any thread.
class Subscriptions {
public:
    using Id = std::uint32_t;

    Id add(std::string event);
    /// Ending one that has ended already, or that belongs to another event, does nothing.
    void remove(std::string_view event, Id id);
    [[nodiscard]] bool has(std::string_view event) const;

private:
    mutable std::mutex mutex_;
    std::map<Id, std::string> events_;
    Id last_id_ = 0;
};

} // namespace tarn::shell
