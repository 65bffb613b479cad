#include "net/slots.hpp"

#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace tarn::net {
namespace {

namespace asio = boost::asio;

Task<> take_into(Slots& slots, std::optional<Slot>& slot) {
    slot.emplace(co_await slots.take());
}

/// Everything runs on the test's thread, in the order in which the test lets it.
class OneSlot : public ::testing::Test {
protected:
    /// Starts a task that takes the slot, and runs it as far as it goes. The signal cancels that task.
    asio::cancellation_signal& take(std::optional<Slot>& slot) {
        auto& cancel = signals.emplace_back();
        asio::co_spawn(context, take_into(slots, slot), asio::bind_cancellation_slot(cancel.slot(), asio::detached));
        run();
        return cancel;
    }

    void run() {
        context.restart();
        context.poll();
    }

    // In this order, since a task that is left waiting refers to the ones before.
    std::deque<asio::cancellation_signal> signals;
    Slots slots{1};
    asio::io_context context;
};

TEST_F(OneSlot, GoesToTheWaitersInTurn) {
    std::optional<Slot> first;
    std::optional<Slot> second;
    std::optional<Slot> third;
    take(first);
    take(second);
    take(third);
    EXPECT_TRUE(first && !second && !third);
    first.reset();
    run();
    EXPECT_TRUE(second && !third);
    second.reset();
    run();
    EXPECT_TRUE(third);
}

TEST_F(OneSlot, IsNeitherLostNorHeldForAWaiterThatGivesUp) {
    std::optional<Slot> first;
    std::optional<Slot> cancelled;
    take(first);
    take(cancelled).emit(asio::cancellation_type::terminal);
    run();
    first.reset();
    std::optional<Slot> next;
    take(next);
    EXPECT_TRUE(!cancelled && next);
}

TEST_F(OneSlot, GivenToAWaiterAsItGivesUpComesBackWithIt) {
    std::optional<Slot> first;
    std::optional<Slot> cancelled;
    take(first);
    auto& cancel = take(cancelled);
    // The waiter wakes for its cancellation, and the slot reaches it before it has run again.
    cancel.emit(asio::cancellation_type::terminal);
    first.reset();
    run();
    ASSERT_TRUE(cancelled);
    cancelled.reset();
    std::optional<Slot> next;
    take(next);
    EXPECT_TRUE(next);
}

TEST_F(OneSlot, GoesToNoTaskThatIsGone) {
    std::optional<Slot> first;
    take(first);
    {
        // As when the pool stops: the task is destroyed while it waits.
        asio::io_context stopped;
        std::optional<Slot> gone;
        asio::co_spawn(stopped, take_into(slots, gone), asio::detached);
        stopped.poll();
    }
    first.reset();
    std::optional<Slot> next;
    take(next);
    EXPECT_TRUE(next);
}

} // namespace
} // namespace tarn::net
