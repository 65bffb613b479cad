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
    const auto path = endpoint("/api/auth/ws-ticket");
    const auto body = json::object();
    auto answer = co_await post_authorized_json<WebSocketTicketResponse>(client, token, path, body);
    co_return std::move(answer.ticket);
}

Task<net::WebSocket> open_event_socket(const ConnectionProfile& profile, std::string_view ticket) {
    const auto path = endpoint("/ws/events").with_query("ticket", ticket);
    auto url = net::parse_url("wss://" + net::parse_url(profile.baseUrl).authority() + path.text());
    return net::WebSocket::open(std::move(url), trimmed_pin(profile));
}

} // namespace tarn
