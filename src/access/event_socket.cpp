#include "access/event_socket.hpp"

#include "access/requests.hpp"

namespace tarn {

Task<> require_pinned_server(const ConnectionProfile& profile, net::Timeout timeout, const TrustRefusals& refusals) {
    const auto probe = co_await probe_server_trust(profile, timeout);
    if (probe.trustState == "mismatch")
        fail("{}", refusals.mismatch);
    if (!profile.pinnedServerIdentity)
        fail("{}", refusals.unpinned);
}

Task<std::string> request_ticket(ApiClient client, std::string token) {
    ApiRequest request{
        .method = "POST", .path = endpoint("/api/auth/ws-ticket"), .access_token = std::move(token), .body = "{}"};
    const auto answer = co_await send_through_gate(std::move(client), std::move(request));
    co_return read_json_response<WebSocketTicketResponse>(answer).ticket;
}

Task<net::WebSocket> open_event_socket(const ConnectionProfile& profile, std::string_view ticket, net::Timeout limit,
                                       net::Timeout unacknowledged) {
    const auto path = endpoint("/ws/events").with_query("ticket", ticket);
    auto url = net::parse_url("wss://" + net::parse_url(profile.baseUrl).authority() + path.text());
    return net::WebSocket::open(std::move(url), trimmed_pin(profile), limit, unacknowledged);
}

} // namespace tarn
