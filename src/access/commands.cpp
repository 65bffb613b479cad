#include "access/commands.hpp"

#include "access/event_socket.hpp"
#include "access/event_stream.hpp"
#include "access/trust.hpp"
#include "base/utf8.hpp"
#include "net/deadline.hpp"

#include <chrono>

namespace tarn {
namespace {

Task<ConnectionProbeResult> probe_server(const Timings& timings, ConnectionProfile profile) {
    return probe_server_trust(std::move(profile), timings.request);
}

std::string text_of(const net::Message& message) {
    if (message.kind == net::MessageKind::close)
        return message.close_reason();
    if (is_valid_utf8(message.payload))
        return message.payload;
    return fmt::format("Binary Data<length={}>", message.payload.size());
}

Task<> read_first_message(net::WebSocket& socket, std::optional<net::Message>& message) {
    message = co_await socket.read();
    if (message)
        co_await socket.close();
}

Task<WebSocketProbeResult> probe_websocket(const Timings& timings, ConnectionProfile profile, std::string token) {
    static constexpr TrustRefusals refusals{
        .mismatch = "Pinned server identity mismatch. Replace trust before probing WebSocket.",
        .unpinned = "Trust the server first so the WebSocket probe uses the accepted profile identity."};
    co_await require_pinned_server(profile, timings.request, refusals);
    const auto ticket = co_await request_ticket(build_api_client(profile, timings.request), std::move(token));

    // One bound for the opening and the first message together, so that a server slow at both does not double it.
    const auto start = std::chrono::steady_clock::now();
    auto socket =
        co_await open_event_socket(profile, ticket, timings.websocket_probe, timings.websocket_unacknowledged);
    const auto spent = std::chrono::duration_cast<net::Timeout>(std::chrono::steady_clock::now() - start);
    const auto left = spent < timings.websocket_probe ? timings.websocket_probe - spent : net::Timeout::zero();
    std::optional<net::Message> message;
    co_await net::run_within(left, read_first_message(socket, message));
    if (!message)
        fail("The WebSocket probe did not receive a message.");
    co_return WebSocketProbeResult{text_of(*message)};
}

Task<> start_event_stream(EventStreamState& state, const Timings& timings, CallNumber call, ConnectionProfile profile,
                          std::string token) {
    static constexpr TrustRefusals refusals{
        .mismatch = "Pinned server identity mismatch. Replace trust before starting the live event stream.",
        .unpinned = "Trust the server first so the live event stream uses the accepted profile identity."};
    co_await require_pinned_server(profile, timings.request, refusals);
    state.start(call, [=](StreamOutlet& outlet) { return run_event_stream(outlet, profile, token, timings); });
}

void stop_event_stream(EventStreamState& state, CallNumber call) {
    state.stop(call);
}

} // namespace

void add_access_commands(Commands& commands) {
    commands.server("probe_server", probe_server, "profile");
    commands.server("probe_websocket", probe_websocket, "profile", "accessToken");
    commands.server("start_event_stream", start_event_stream, "profile", "accessToken");
    commands.local("stop_event_stream", stop_event_stream);
    commands.event_payload<EventStreamStatus>();
}

} // namespace tarn
