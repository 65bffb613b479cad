/*
 * Passes one turn per profile from task to task, in the order of asking. The first to ask creates
 * the profile's entry in `waiting_` and is granted the turn at once, while later ones are stored
 * in that entry. Destroying a `Turn` calls `pass_on`, so the queue must outlive its turns.
 */
#include "accounts/session_queue.hpp"

#include <boost/asio/post.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace tarn {

namespace asio = boost::asio;

Task<SessionQueue::Turn> SessionQueue::wait_turn(std::string profile_id) {
    const auto executor = co_await asio::this_coro::executor;
    const auto join = [&](auto resume) { enqueue(profile_id, {executor, std::move(resume)}); };
    co_return co_await asio::async_initiate<decltype(asio::use_awaitable), void(Turn)>(join, asio::use_awaitable);
}

void SessionQueue::enqueue(const std::string& profile_id, Waiter waiter) {
    std::unique_lock lock(mutex_);
    const auto [entry, was_free] = waiting_.try_emplace(profile_id);
    if (!was_free) {
        entry->second.push_back(std::move(waiter));
        return;
    }
    // Unlocked before granting, because dropped work destroys its turn, and `pass_on` then locks
    // this same mutex.
    lock.unlock();
    grant(profile_id, std::move(waiter));
}

void SessionQueue::pass_on(const std::string& profile_id) {
    std::unique_lock lock(mutex_);
    auto& waiters = waiting_.at(profile_id);
    // The holder is not in the list. With A holding and B waiting, A's release keeps the entry for
    // B, and B's release erases it.
    if (waiters.empty()) {
        waiting_.erase(profile_id);
        return;
    }
    auto next = std::move(waiters.front());
    waiters.pop_front();
    lock.unlock();
    grant(profile_id, std::move(next));
}

// The turn travels inside the posted work, so it is passed on even when a stopping pool drops that work unrun.
void SessionQueue::grant(const std::string& profile_id, Waiter waiter) {
    asio::post(waiter.executor, [resume = std::move(waiter.resume), turn = Turn(this, {profile_id})]() mutable {
        resume(std::move(turn));
    });
}

} // namespace tarn
