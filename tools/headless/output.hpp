#pragma once

#include "bridge/app_events.hpp"
#include "bridge/invoke.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tarn::headless {

/// Writes answers and app events to standard output, each as one whole line, from any thread.
class Output : public AppEvents {
public:
    /// The responder for the call with this id. Until it is used, the call counts as under way.
    std::function<void(Answer)> expect_answer(json::Value id);

    void wait_for_answers();

private:
    void deliver(std::string_view event, std::string payload) override;
    void print_events();
    void print_events_as_they_come(const std::stop_token& stop);

    /// Guards the output, which a reader that takes nothing holds up.
    std::mutex mutex_;
    /// Guards the count alone, so that a call is taken while an answer waits for the reader.
    std::mutex counting_mutex_;
    std::condition_variable answered_;
    std::size_t calls_under_way_ = 0;
    std::condition_variable_any event_arrived_;
    std::string unprinted_events_;
    /// As in the window, a lone event leaves at once and a flood in batches, not with a system call each.
    std::jthread printer_{[this](const std::stop_token& stop) { print_events_as_they_come(stop); }};
};

} // namespace tarn::headless
