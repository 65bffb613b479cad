#pragma once

#include "json/json.hpp"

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
