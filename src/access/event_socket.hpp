#pragma once

// The steps to the server's event socket, which the live stream and the WebSocket probe share.

#include "access/api_client.hpp"
#include "net/websocket.hpp"

namespace tarn {

/// What to tell the user about a server that is not the pinned one, and about a profile that pins none.
struct TrustRefusals {
    std::string_view mismatch;
    std::string_view unpinned;
};

/// Probes the server. An empty pin passes here, to be refused by the gate when the ticket is asked for.
Task<> require_pinned_server(const ConnectionProfile& profile, net::Timeout timeout, const TrustRefusals& refusals);

/// A one-time ticket, asked for through the trust gate. The client ends here, and its connection with it.
Task<std::string> request_ticket(ApiClient client, std::string token);

/// Fails unless the socket is open within `limit`.
Task<net::WebSocket> open_event_socket(const ConnectionProfile& profile, std::string_view ticket, net::Timeout limit,
                                       net::Timeout unacknowledged);

} // namespace tarn
