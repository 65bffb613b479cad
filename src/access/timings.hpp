#pragma once

#include "net/http.hpp"

namespace tarn {

inline constexpr net::Timeout default_request_timeout = std::chrono::seconds(10);

/// How long the probes and the live stream wait. A service, so that a test need not sit through the real durations.
struct Timings {
    net::Timeout request = default_request_timeout;
    /// For the opening of the live stream's socket, from the name lookup to the server's answer to the handshake.
    net::Timeout websocket_connect = std::chrono::seconds(10);
    /// For the probe's socket, from the start of its opening to the first message.
    net::Timeout websocket_probe = std::chrono::seconds(10);
    /// For the live stream's open socket: how long what it sent, such as the answer to a ping, may wait for the server
    /// to take it. A server that stops reading, or that vanished while an answer was on its way, is then given up on,
    /// as keep-alive gives up on a silent one, within about a minute.
    net::Timeout websocket_unacknowledged = std::chrono::seconds(60);
    net::Timeout first_retry = std::chrono::seconds(2);
    net::Timeout longest_retry = std::chrono::seconds(15);
};

} // namespace tarn
