#pragma once

#include "json/json.hpp"

namespace tarn {

struct HealthResponse {
    std::string name;
    std::string version;
    std::string transport;
    std::string serverId;
    /// The server's own word, which decides nothing: its identity is what it presents in the handshake.
    std::string certificateFingerprint;
    std::string listenAddress;
    std::string configRoot;
};
TARN_RECORD(HealthResponse, name, version, transport, serverId, certificateFingerprint, listenAddress, configRoot)

struct SetupStatusResponse {
    std::string authState;
    std::optional<std::string> message;
    json::Compact readiness;
};
TARN_RECORD(SetupStatusResponse, authState, message, readiness)

struct ConnectionProbeResult {
    HealthResponse health;
    SetupStatusResponse setupStatus;
    std::string presentedFingerprint;
    std::optional<std::string> savedFingerprint;
    /// "trusted", "untrusted" or "mismatch".
    std::string trustState;
};
TARN_RECORD(ConnectionProbeResult, health, setupStatus, presentedFingerprint, savedFingerprint, trustState)

struct WebSocketTicketResponse {
    std::string ticket;
    std::string expiresAt;
};
TARN_RECORD(WebSocketTicketResponse, ticket, expiresAt)

struct WebSocketProbeResult {
    std::string firstMessage;
};
TARN_RECORD(WebSocketProbeResult, firstMessage)

struct EventStreamStatus {
    /// "connecting", "connected", "degraded" or "disconnected".
    std::string state;
    std::optional<std::string> detail;
    bool reconnecting = false;
    std::optional<std::uint32_t> reconnectAttempt;
};
TARN_RECORD(EventStreamStatus, state, detail, reconnecting, reconnectAttempt)

} // namespace tarn
