#pragma once

#include "json/json.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace tarn {

/// The way to tell the page something that it did not ask for. Each host implements it; commands get it as a service.
class AppEvents {
public:
    virtual ~AppEvents() = default;

    /// Any thread may emit, and events reach the page in the order of these calls. The payload is a record or a value.
    template <typename Payload>
    void emit(std::string_view event, const Payload& payload) {
        deliver(event, json::write(payload));
    }

    /// A value that is compact JSON already goes as it stands, without a copy.
    void emit(std::string_view event, json::Compact payload) { deliver(event, std::move(payload.text)); }

    /// Whether the page keeps up. A source that can wait, such as a socket, waits for `on_room` when it does not, so
    /// that a flood slows its sender instead of filling the memory. For any thread.
    virtual bool has_room() { return true; }

    /// Calls `ready` once the page has caught up: at once if it has, or later from any thread.
    virtual void on_room(std::function<void()> ready) {
        const auto call = std::move(ready);
        call();
    }

protected:
    /// The event and its payload as the one JSON object that the page gets.
    static std::string envelope(std::string_view event, std::string_view payload) {
        return fmt::format(R"({{"event":{},"payload":{}}})", json::write(std::string(event)), payload);
    }

private:
    /// Called from any thread, also from several at once. `payload` is compact JSON.
    virtual void deliver(std::string_view event, std::string payload) = 0;
};

} // namespace tarn
