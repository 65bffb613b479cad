#include "access/event_stream_state.hpp"

#include "access/records.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace tarn {
namespace asio = boost::asio;

Task<> StreamOutlet::room() {
    if (events_.has_room())
        co_return;
    // Both members are used on the stream's strand only.
    struct Wait {
        explicit Wait(const asio::any_io_executor& strand) : timer(strand, asio::steady_timer::time_point::max()) {}
        asio::steady_timer timer;
        bool is_over = false;
    };
    const auto strand = co_await asio::this_coro::executor;
    const auto wait = std::make_shared<Wait>(strand);
    // The page may make room long after a cancelled stream, and its pool, have gone: only a wait that is still there
    // is woken, and the page never holds on to the timer.
    events_.on_room([waiting = std::weak_ptr(wait)] {
        if (const auto woken = waiting.lock()) {
            asio::post(woken->timer.get_executor(), [woken] {
                woken->is_over = true;
                woken->timer.cancel();
            });
        }
    });
    co_await wait->timer.async_wait(asio::as_tuple(asio::use_awaitable));
    if (!wait->is_over)
        throw boost::system::system_error(asio::error::operation_aborted);
}

/// The signal is used on the strand only, where `launch` and `abort` take effect in the order of their calls.
class EventStreamState::Running : public std::enable_shared_from_this<Running> {
public:
    Running(asio::any_io_executor strand, AppEvents& events, Stream stream)
        : strand_(std::move(strand)), outlet_(events), stream_(std::move(stream)) {}

    void launch() {
        asio::post(strand_, [self = shared_from_this()] {
            const auto keep_until_ended = [self](const std::exception_ptr& failure) { self->report(failure); };
            asio::co_spawn(self->strand_, self->stream_(self->outlet_),
                           asio::bind_cancellation_slot(self->signal_.slot(), keep_until_ended));
        });
    }

    void abort() {
        outlet_.close();
        asio::post(strand_, [self = shared_from_this()] { self->signal_.emit(asio::cancellation_type::terminal); });
    }

private:
    /// A stream that ends by itself has said why. One that throws instead must not end without a word, nor take the
    /// worker with it. An aborted one throws too, but its outlet is closed.
    void report(const std::exception_ptr& failure) noexcept {
        if (!failure)
            return;
        try {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                const EventStreamStatus status{.state = "disconnected",
                                               .detail = "The live event stream stopped unexpectedly. " +
                                                         describe_exception(error)};
                outlet_.emit("tarn-server-event-stream-status", status);
            }
        } catch (...) { // NOLINT(bugprone-empty-catch): not even that could be told, and there is nobody else to tell.
        }
    }

    asio::any_io_executor strand_;
    asio::cancellation_signal signal_;
    StreamOutlet outlet_;
    Stream stream_;
};

void EventStreamState::start(CallNumber call, Stream stream) {
    const std::scoped_lock lock(mutex_);
    if (!take_over(call))
        return;
    running_ = std::make_shared<Running>(pool_.make_strand(), events_, std::move(stream));
    running_->launch();
}

void EventStreamState::stop(CallNumber call) {
    const std::scoped_lock lock(mutex_);
    take_over(call);
}

bool EventStreamState::take_over(CallNumber call) {
    if (call < latest_call_)
        return false;
    latest_call_ = call;
    if (const auto previous = std::exchange(running_, nullptr))
        previous->abort();
    return true;
}

} // namespace tarn
