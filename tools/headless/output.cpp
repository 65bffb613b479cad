#include "output.hpp"

#include <iostream>
#include <utility>

namespace tarn::headless {
namespace {

/// Both values are JSON already.
void print_line(std::string_view first_key, std::string_view first, std::string_view second_key,
                std::string_view second) {
    std::cout << "{\"" << first_key << "\":" << first << ",\"" << second_key << "\":" << second << "}\n";
}

} // namespace

std::function<void(Answer)> Output::expect_answer(json::Value id) {
    const std::scoped_lock counting(mutex_);
    ++calls_under_way_;
    return [this, id = std::move(id)](const Answer& answer) {
        const std::scoped_lock lock(mutex_);
        if (answer.kind == Answer::Kind::result)
            print_line("id", json::write(id), "result", answer.text);
        else
            print_line("id", json::write(id), "error", json::write(answer.text));
        std::cout.flush();
        --calls_under_way_;
        answered_.notify_one();
    };
}

void Output::wait_for_answers() {
    std::unique_lock lock(mutex_);
    answered_.wait(lock, [this] { return calls_under_way_ == 0; });
}

void Output::deliver(std::string_view event, std::string payload) {
    const std::scoped_lock lock(mutex_);
    print_line("event", json::write(std::string(event)), "payload", payload);
    if (!std::exchange(has_unflushed_events_, true))
        event_printed_.notify_one();
}

void Output::flush_events(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (event_printed_.wait(lock, stop, [this] { return has_unflushed_events_; })) {
        has_unflushed_events_ = false;
        std::cout.flush();
        // Lets the next batch gather.
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        lock.lock();
    }
}

} // namespace tarn::headless
