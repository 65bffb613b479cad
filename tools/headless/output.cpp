/*
 * Writes answers and events to standard output under one lock, so that their lines do not mix.
 * Events gather in a string, which is emptied by the printer thread, by a full batch or by the
 * next answer, so an answer comes after the events delivered before it.
 */
#include "output.hpp"

#include <iostream>

namespace tarn::headless {
namespace {

constexpr std::size_t largest_batch = std::size_t{64} * 1024;

/// `value` is JSON already.
void print_answer(const json::Value& id, std::string_view key, std::string_view value) {
    std::cout << "{\"id\":" << json::write(id) << ",\"" << key << "\":" << value << "}\n" << std::flush;
}

} // namespace

std::function<void(Answer)> Output::expect_answer(json::Value id) {
    const std::scoped_lock counting(counting_mutex_);
    ++calls_under_way_;
    return [this, id = std::move(id)](const Answer& answer) {
        {
            const std::scoped_lock lock(mutex_);
            print_events();
            if (answer.kind == Answer::Kind::result)
                print_answer(id, "result", answer.text);
            else
                print_answer(id, "error", json::write(answer.text));
        }
        // Notifying under the lock keeps the waiter from returning, and the object from being
        // destroyed, before the notification is done.
        const std::scoped_lock answered(counting_mutex_);
        --calls_under_way_;
        answered_.notify_one();
    };
}

void Output::wait_for_answers() {
    std::unique_lock lock(counting_mutex_);
    answered_.wait(lock, [this] { return calls_under_way_ == 0; });
}

void Output::deliver(std::string_view event, std::string payload) {
    const std::scoped_lock lock(mutex_);
    // Text already waiting means that the printer has been told.
    if (unprinted_events_.empty())
        event_arrived_.notify_one();
    unprinted_events_ += envelope(event, payload);
    unprinted_events_ += '\n';
    if (unprinted_events_.size() >= largest_batch)
        print_events();
}

void Output::print_events() {
    std::cout << unprinted_events_ << std::flush;
    unprinted_events_.clear();
}

void Output::print_events_as_they_come(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still returns true while events are left, so they are printed
    // before the thread ends.
    while (event_arrived_.wait(lock, stop, [this] { return !unprinted_events_.empty(); })) {
        print_events();
        // Lets the next batch gather.
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        lock.lock();
    }
}

} // namespace tarn::headless
