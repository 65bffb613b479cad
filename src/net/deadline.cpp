#include "net/deadline.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/deferred.hpp>
#include <boost/asio/experimental/parallel_group.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace tarn::net {
namespace asio = boost::asio;
namespace {

/// The clock counts nanoseconds in 63 bits, which a long enough time-out would overflow.
asio::steady_timer::duration on_the_clock(Timeout duration) {
    return std::min<Timeout>(duration, std::chrono::years(100));
}

} // namespace

Task<Outcome> run_within(Timeout limit, Task<> work) {
    const auto executor = co_await asio::this_coro::executor;
    asio::steady_timer timer(executor, on_the_clock(limit));
    auto race = asio::experimental::make_parallel_group(asio::co_spawn(executor, std::move(work), asio::deferred),
                                                        timer.async_wait(asio::deferred));
    const auto [order, failure, timer_error] =
        co_await race.async_wait(asio::experimental::wait_for_one(), asio::use_awaitable);
    if (!failure)
        co_return Outcome::finished;
    if (order.front() == 1 && !timer_error)
        co_return Outcome::timed_out;
    std::rethrow_exception(failure);
}

Task<> sleep_for(Timeout duration) {
    asio::steady_timer timer(co_await asio::this_coro::executor, on_the_clock(duration));
    co_await timer.async_wait(asio::use_awaitable);
}

} // namespace tarn::net
