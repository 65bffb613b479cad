#include "access/event_stream.hpp"

#include "access/event_socket.hpp"
#include "access/failure_texts.hpp"
#include "access/records.hpp"
#include "net/deadline.hpp"

#include <boost/asio/this_coro.hpp>

namespace tarn {
namespace {

using Reason = std::optional<std::string>;

/// A `Failure` that leaves one of its steps ends the stream for good. Whatever else an attempt throws becomes a
/// `Reason` for another attempt, unless the stream has been cancelled.
class EventStream {
public:
    EventStream(StreamOutlet& outlet, ConnectionProfile profile, std::string token, Timings timings)
        : outlet_(outlet), profile_(std::move(profile)), token_(std::move(token)), timings_(timings) {}

    Task<> run() {
        cancellation_ = co_await boost::asio::this_coro::cancellation_state;
        try {
            while (true) {
                auto reason = co_await attempt();
                ++attempts_;
                report_retry("degraded", std::move(reason));
                co_await net::sleep_for(retry_delay_);
                retry_delay_ = std::min(2 * retry_delay_, timings_.longest_retry);
            }
        } catch (const Failure& failure) {
            emit_event_stream_status({.state = "disconnected", .detail = failure.text()});
        }
    }

private:
    /// Lasts as long as its connection does, and says why that ended or never came about.
    Task<Reason> attempt() {
        auto client = build_api_client(profile_, timings_.request);
        if (attempts_ == 0)
            emit_event_stream_status({.state = "connecting"});
        else
            report_retry("connecting", "Reconnecting the live event stream.");

        std::string ticket;
        try {
            ticket = co_await request_ticket(std::move(client), token_);
        } catch (const std::exception& error) {
            rethrow_if_cancelled();
            const auto text = describe_exception(error);
            if (is_auth_failure_message(text))
                fail("The saved owner session is no longer valid for live updates. Recover from Server Profiles to "
                     "reconnect.");
            co_return "The live event stream could not request a WebSocket ticket. " + text;
        }

        try {
            auto socket = co_await open_event_socket(profile_, ticket, timings_.websocket_connect,
                                                     timings_.websocket_unacknowledged);
            co_return co_await listen(socket);
        } catch (const std::exception& error) {
            rethrow_if_cancelled();
            co_return "The live event stream could not connect to the server. " + describe_exception(error);
        }
    }

    Task<Reason> listen(net::WebSocket& socket) {
        attempts_ = 0;
        retry_delay_ = timings_.first_retry;
        emit_event_stream_status({.state = "connected"});
        try {
            while (true) {
                const auto message = co_await socket.read();
                if (!message)
                    co_return std::nullopt;
                if (message->kind == net::MessageKind::close)
                    co_return "The live event stream disconnected. Reconnecting automatically.";
                if (message->kind == net::MessageKind::text)
                    forward(message->payload);
                // Until the page catches up, the socket is not read, and the server has to wait in turn.
                co_await outlet_.room();
            }
        } catch (const std::exception& error) {
            // A message too large for the memory that is left ends its connection, and the next one may fare better.
            rethrow_if_cancelled();
            co_return "The live event stream disconnected unexpectedly. " + describe_exception(error);
        }
    }

    /// A cancelled stream is to end, and not to try again.
    void rethrow_if_cancelled() const {
        if (cancellation_.cancelled() != boost::asio::cancellation_type::none)
            throw;
    }

    void forward(std::string_view text) {
        try {
            outlet_.emit("tarn-server-event", json::decode_record_text<json::Compact>(text));
        } catch (const Failure& failure) {
            emit_event_stream_status(
                {.state = "degraded", .detail = "The live event stream received invalid JSON. " + failure.text()});
        }
    }

    void report_retry(std::string state, Reason detail) {
        emit_event_stream_status({.state = std::move(state),
                                  .detail = std::move(detail),
                                  .reconnecting = true,
                                  .reconnectAttempt = attempts_});
    }

    /// A status that cannot be told is lost, and the stream goes on.
    void emit_event_stream_status(const EventStreamStatus& status) noexcept {
        try {
            outlet_.emit("tarn-server-event-stream-status", status);
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): there is nobody else to tell.
        }
    }

    StreamOutlet& outlet_;
    ConnectionProfile profile_;
    std::string token_;
    Timings timings_;
    std::uint32_t attempts_ = 0;
    net::Timeout retry_delay_ = timings_.first_retry;
    boost::asio::cancellation_state cancellation_;
};

} // namespace

Task<> run_event_stream(StreamOutlet& outlet, ConnectionProfile profile, std::string token, Timings timings) {
    EventStream stream(outlet, std::move(profile), std::move(token), timings);
    co_await stream.run();
}

} // namespace tarn
