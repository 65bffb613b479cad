/*
 * Drives the queue by hand through pushes and takes, and checks when it asks for a delivery, where
 * it cuts a batch and when it reports room.
 */
#include "platform/event_queue.hpp"

#include <gtest/gtest.h>

namespace tarn::platform {
namespace {

// A push returns true only when no delivery is under way. Taking a batch does not end the
// delivery; the take that finds nothing does, so the push after it asks again.
TEST(EventQueue, AsksForOneDeliveryAtATime) {
    EventQueue queue;
    EXPECT_TRUE(queue.push("1"));
    EXPECT_FALSE(queue.push("2"));
    EXPECT_EQ(queue.take_batch(), "[1,2]");

    // That batch is still under way.
    EXPECT_FALSE(queue.push("3"));
    EXPECT_EQ(queue.take_batch(), "[3]");

    EXPECT_EQ(queue.take_batch(), std::nullopt);
    EXPECT_TRUE(queue.push("4"));
}

TEST(EventQueue, ClosesAFullBatchAndSplitsNoEvent) {
    // This event alone fills a batch. It still joins the 1 before it, since a batch closes only
    // after the event that reaches the limit.
    const std::string large(EventQueue::batch_bytes, '9');
    EventQueue queue;
    for (const auto& event : {std::string("1"), large, std::string("2")})
        std::ignore = queue.push(event);

    EXPECT_EQ(queue.take_batch(), "[1," + large + "]");
    EXPECT_EQ(queue.take_batch(), "[2]");
}

TEST(EventQueue, HasRoomAgainOnceThePageHasTakenEnough) {
    EventQueue queue;
    int calls = 0;
    // With room to spare, the callback runs at once.
    queue.on_room([&] { ++calls; });
    EXPECT_EQ(calls, 1);

    const std::string event(EventQueue::batch_bytes, '9');
    for (std::size_t held = 0; held < EventQueue::held_bytes; held += event.size()) {
        EXPECT_TRUE(queue.has_room());
        std::ignore = queue.push(event);
    }
    // Full or not, the queue takes every event that comes.
    std::ignore = queue.push(event);
    EXPECT_FALSE(queue.has_room());
    queue.on_room([&] { ++calls; });
    queue.on_room([&] { ++calls; });

    // Each take removes one event, as each fills a batch. The first removes the one pushed beyond
    // the limit and leaves the queue full; the second makes room and runs both waiting callbacks,
    // once each.
    queue.take_batch();
    EXPECT_FALSE(queue.has_room());
    EXPECT_EQ(calls, 1);
    queue.take_batch();
    EXPECT_TRUE(queue.has_room());
    EXPECT_EQ(calls, 3);
    queue.take_batch();
    EXPECT_EQ(calls, 3);
}

} // namespace
} // namespace tarn::platform
