/*
 * Checks that a queue hands out turns one at a time per profile, first on a single thread, then
 * across a pool, and last while the pool stops. Each task awaits its turn and holds it in a local,
 * so the turn passes on when the coroutine's frame goes, whether by return, by exception or by
 * being dropped.
 */
#include "accounts/session_queue.hpp"

#include "base/failure.hpp"
#include "bridge/task_pool.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <gmock/gmock.h>

#include <latch>
#include <vector>

namespace tarn {
namespace {

namespace asio = boost::asio;

// Posting puts the coroutine behind the handlers that are already waiting, so another task would
// get in here if the queue let it.
Task<> let_others_run() {
    co_await asio::post(co_await asio::this_coro::executor, asio::use_awaitable);
}

// The exception leaves while the turn is held. The detached spawn discards it, so the run goes on
// and the next task must still get its turn.
Task<> note_turn_then_fail(SessionQueue& queue, std::string profile_id, std::string name,
                           std::vector<std::string>& log) {
    const auto turn = co_await queue.wait_turn(std::move(profile_id));
    log.push_back(name + " begins");
    co_await let_others_run();
    log.push_back(name + " ends");
    fail("refused");
}

TEST(SessionQueue, GivesTurnsInOrderPerProfileAndOutlastsFailures) {
    SessionQueue queue;
    asio::io_context context;
    std::vector<std::string> log;
    // The first letter is the profile: "b1" begins while "a1" still holds its turn, but "a2" has
    // to wait for "a1 ends".
    for (const std::string name : {"a1", "a2", "a3", "b1"})
        asio::co_spawn(context, note_turn_then_fail(queue, name.substr(0, 1), name, log), asio::detached);
    context.run();

    EXPECT_THAT(log, ::testing::ElementsAre("a1 begins", "b1 begins", "a1 ends", "b1 ends", "a2 begins", "a2 ends",
                                            "a3 begins", "a3 ends"));
}

// The read and the write are split by a suspension, so two overlapping turns would both store the
// same number and the final count would fall short of the tasks.
Task<> count_in_turn(SessionQueue& queue, int& count, std::latch& done) {
    const auto turn = co_await queue.wait_turn("a");
    const int seen = count;
    co_await let_others_run();
    count = seen + 1;
    done.count_down();
}

TEST(SessionQueue, KeepsTasksOnDifferentThreadsApart) {
    constexpr int tasks = 2000;
    SessionQueue queue;
    int count = 0;
    std::latch done(tasks);
    // Declared last, so the pool is destroyed before the latch, the count and the queue that its
    // tasks refer to.
    TaskPool pool;
    for (int task = 0; task < tasks; ++task)
        asio::co_spawn(pool.make_strand(), count_in_turn(queue, count, done), asio::detached);
    done.wait();

    EXPECT_EQ(count, tasks);
}

// The witness is copied into the coroutine's frame, so its use count shows how many frames are
// left. One task gets the turn and never gives it back, and the others wait for it.
Task<> keep_turn(SessionQueue& queue, std::latch& asked, [[maybe_unused]] std::shared_ptr<int> witness) {
    asked.count_down();
    const auto turn = co_await queue.wait_turn("a");
    asio::steady_timer never(co_await asio::this_coro::executor, asio::steady_timer::time_point::max());
    co_await never.async_wait(asio::use_awaitable);
}

// A task left in the queue would be destroyed only with the queue, after the store that it refers to.
TEST(SessionQueue, LetsAStoppingPoolDropTheTasksThatWait) {
    constexpr int tasks = 5;
    SessionQueue queue;
    std::latch asked(tasks);
    const auto witness = std::make_shared<int>();
    TaskPool pool;
    for (int task = 0; task < tasks; ++task)
        asio::co_spawn(pool.make_strand(), keep_turn(queue, asked, witness), asio::detached);
    asked.wait();
    pool.stop();

    EXPECT_EQ(witness.use_count(), 1);
}

} // namespace
} // namespace tarn
