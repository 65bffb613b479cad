#pragma once

#include "base/failure.hpp"
#include "net/tls_connection.hpp"
#include "net/websocket_frames.hpp"

#include <optional>

namespace tarn::net {

/// A WebSocket that only listens. It exists over a pinned connection only, as its URL may hold a credential.
///
/// Beast's WebSocket does not serve here: it keeps pings and pongs from its reader, and after a close frame in either
/// direction it waits for the server, which may never answer.
class WebSocket {
public:
    /// Connects directly, never through a proxy. The whole opening, from the name lookup to the server's answer to the
    /// handshake, must be over within `limit`, or it fails with a text that says how far it got. Once open, the socket
    /// sets no time limit on reading, but gives up when what it sent has not been taken within `unacknowledged`.
    static Task<WebSocket> open(Url url, std::string pin, Timeout limit, Timeout unacknowledged);

    /// The next message of any kind, or none if the stream ended without a close message. A ping and a close have
    /// already been answered when they are returned. An answer that could not be sent fails the read that finds the
    /// end, once what arrived before it has been read.
    Task<std::optional<Message>> read();

    /// Sends a close frame without a body, unless one has been sent, and does not wait for the server's. Never fails.
    Task<> close();

private:
    explicit WebSocket(TlsConnection connection) : connection_(std::move(connection)) {}

    Task<> send_control(MessageKind kind, std::string payload);

    TlsConnection connection_;
    MessageReader reader_;
    bool may_send_ = true;
    std::optional<Failure> send_failure_;
};

} // namespace tarn::net
