#include "access/event_stream.hpp"

#include "net/deadline.hpp"
#include "platform/event_queue.hpp"
#include "support/patience.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <future>
#include <latch>
#include <thread>

namespace tarn {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::wait_within;

class Recorder : public AppEvents {
public:
    struct Event {
        std::string payload;
        Clock::time_point time;
    };

    /// All events so far, once there are at least so many.
    std::vector<Event> wait_for(std::size_t count) {
        std::unique_lock lock(mutex_);
        const auto arrived = [&] { return events_.size() >= count; };
        wait_within(arrived_, lock, arrived, fmt::format("{} events", count));
        return events_;
    }

private:
    void deliver(std::string_view /*event*/, std::string payload) override {
        const std::scoped_lock lock(mutex_);
        events_.push_back({std::move(payload), Clock::now()});
        arrived_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Event> events_;
};

/// Emits in bursts, so that a stop mostly comes while there is no wait to cancel.
Task<> chatter(StreamOutlet& outlet, std::uint64_t name) {
    while (true) {
        for (int count = 0; count < 50; ++count)
            outlet.emit("chatter", name);
        co_await net::sleep_for(net::Timeout(1));
    }
}

class EventStreams : public ::testing::Test {
protected:
    void TearDown() override { pool.stop(); }

    /// Starts a stream that emits its call's number. The future is ready when nothing is left of the stream.
    std::future<void> start(std::uint64_t call) {
        const auto alive = std::make_shared<std::promise<void>>();
        state.start(CallNumber{call}, [alive, call](StreamOutlet& outlet) { return chatter(outlet, call); });
        return alive->get_future();
    }

    Recorder events;
    TaskPool pool;
    EventStreamState state{pool, events};
};

TEST_F(EventStreams, OfOverlappingStartsTheNewestIsLeftRunning) {
    constexpr std::size_t racers = 8;
    for (std::uint64_t first_call = 1; first_call < 200; first_call += racers) {
        std::vector<std::future<void>> ends(racers);
        {
            std::latch ready(racers);
            std::vector<std::jthread> threads;
            for (std::size_t index = 0; index < racers; ++index) {
                threads.emplace_back([&, index] {
                    ready.arrive_and_wait();
                    ends[index] = start(first_call + index);
                });
            }
        }
        const auto settled = events.wait_for(0).size();
        std::for_each(ends.begin(), ends.end() - 1, [](auto& end) { wait_within(end, "a replaced stream to end"); });
        const auto seen = events.wait_for(settled + 1);
        for (auto index = settled; index < seen.size(); ++index)
            ASSERT_EQ(seen[index].payload, std::to_string(first_call + racers - 1));
    }
}

TEST_F(EventStreams, NothingIsEmittedOnceAStopHasReturned) {
    for (std::uint64_t call = 1; call < 200; call += 2) {
        const auto before = events.wait_for(0).size();
        const auto end = start(call);
        // Every other stream is stopped before it may even have begun.
        events.wait_for(before + call / 2 % 2);
        state.stop(CallNumber{call + 1});
        const auto at_stop = events.wait_for(0).size();
        wait_within(end, "a stopped stream to end");
        ASSERT_EQ(events.wait_for(0).size(), at_stop);
    }
}

TEST_F(EventStreams, TheWaitDoublesUpToItsLimit) {
    // Without a pin every attempt fails at the gate, and nothing is sent.
    const ConnectionProfile profile{.baseUrl = "https://127.0.0.1"};
    const Timings timings{.first_retry = 2ms, .longest_retry = 15ms};
    state.start(CallNumber{1}, [&](StreamOutlet& outlet) { return run_event_stream(outlet, profile, "", timings); });

    // Thirty waits that kept doubling would never be over.
    const auto seen = events.wait_for(60);
    std::size_t degraded = 1;
    for (const auto wait : {2ms, 4ms, 8ms, 15ms, 15ms}) {
        EXPECT_GE(seen[degraded + 1].time - seen[degraded].time, wait);
        degraded += 2;
    }
}

/// Fails as an allocation does, once it has begun.
Task<> out_of_memory(StreamOutlet& /*outlet*/) {
    co_await net::sleep_for(net::Timeout(0));
    throw std::bad_alloc();
}

TEST_F(EventStreams, OneThatThrowsSaysWhyItEnded) {
    state.start(CallNumber{1}, out_of_memory);
    EXPECT_EQ(events.wait_for(1).front().payload,
              R"({"state":"disconnected","detail":"The live event stream stopped unexpectedly. )"
              R"(out of memory","reconnecting":false,"reconnectAttempt":null})");
}

constexpr std::size_t event_bytes = 4096;

/// The most events that wait for the page: a megabyte of them. The queue has room until they fill it, and a stream
/// waits after each event.
constexpr std::size_t fitting = (std::size_t{1} << 20) / event_bytes + 1;

/// Far more than fit, and few enough that a stream which never waited would soon end by itself.
constexpr std::size_t flood = 2000;

/// The window's way to the page, with a page that takes a batch only when the test says so.
class SlowPage : public AppEvents {
public:
    bool has_room() override { return queue_.has_room(); }
    void on_room(std::function<void()> ready) override { queue_.on_room(std::move(ready)); }

    /// Once the queue is full or the whole flood has come, takes one batch. The events taken so far.
    std::size_t take_when_full() {
        std::unique_lock lock(mutex_);
        wait_until_full(lock);
        held_most_ = std::max(held_most_, pushed_count_ - taken_);
        lock.unlock();
        const auto batch = queue_.take_batch().value_or("");
        lock.lock();
        for (auto at = batch.find("numbered"); at != std::string::npos; at = batch.find("numbered", at + 1))
            ++taken_;
        return taken_;
    }

    std::size_t held_most() {
        const std::scoped_lock lock(mutex_);
        return held_most_;
    }

    /// Waits until the queue is full or the whole flood has come. The events that came.
    std::size_t wait_until_full() {
        std::unique_lock lock(mutex_);
        wait_until_full(lock);
        return pushed_count_;
    }

private:
    void wait_until_full(std::unique_lock<std::mutex>& lock) {
        const auto full = [&] { return !queue_.has_room() || pushed_count_ >= flood; };
        wait_within(pushed_, lock, full, "a full queue or the whole flood");
    }

    void deliver(std::string_view event, std::string payload) override {
        std::ignore = queue_.push(envelope(event, payload));
        const std::scoped_lock lock(mutex_);
        ++pushed_count_;
        pushed_.notify_all();
    }

    platform::EventQueue queue_;
    std::mutex mutex_;
    std::condition_variable pushed_;
    std::size_t pushed_count_ = 0;
    std::size_t taken_ = 0;
    std::size_t held_most_ = 0;
};

/// Emits as fast as the page lets it.
Task<> numbered(StreamOutlet& outlet, std::size_t count) {
    for (std::size_t index = 0; index < count; ++index) {
        outlet.emit("numbered", std::string(event_bytes, 'x'));
        co_await outlet.room();
    }
}

/// The future is ready when nothing is left of the stream.
std::future<void> start_numbered(EventStreamState& state, std::size_t count) {
    const auto alive = std::make_shared<std::promise<void>>();
    state.start(CallNumber{1}, [alive, count](StreamOutlet& outlet) { return numbered(outlet, count); });
    return alive->get_future();
}

TEST(StreamsToASlowPage, WaitForRoomAndLoseNothing) {
    SlowPage page;
    TaskPool pool;
    EventStreamState state{pool, page};
    std::ignore = start_numbered(state, flood);
    while (page.take_when_full() < flood) {
    }
    EXPECT_GT(page.held_most(), fitting / 2);
    EXPECT_LE(page.held_most(), fitting) << "events held for the page: the stream did not wait for room";
    pool.stop();
}

TEST(StreamsToASlowPage, EndWhenStoppedWhileTheyWait) {
    // As in the window, the page outlives the pool, and may make room only once the pool has gone.
    SlowPage page;
    TaskPool pool;
    EventStreamState state{pool, page};
    const auto end = start_numbered(state, flood);
    EXPECT_LE(page.wait_until_full(), fitting) << "events held for the page: the stream did not wait for room";
    state.stop(CallNumber{2});
    wait_within(end, "a stream stopped while it waited for room to end");
    pool.stop();
}

} // namespace
} // namespace tarn
