#pragma once

#include "access/api_client.hpp"
#include "access/records.hpp"

namespace tarn {

/// The trust gate before the `guarded` request: fails unless the profile has a pin and the server that holds it
/// answers the health probe. It gives the user the reason, and a server that cannot be reached fails by the guarded
/// request's address. What keeps a request from a wrong server is the pin on each connection.
Task<> require_trusted_profile(ApiClient& client, const Endpoint& guarded);

/// Asks whatever server is at the profile's address, pinned or not.
Task<SetupStatusResponse> fetch_setup_status(ConnectionProfile profile);

/// Asks whatever server is at the profile's address, and compares its identity with the pin, untrimmed.
Task<ConnectionProbeResult> probe_server_trust(ConnectionProfile profile, net::Timeout timeout);

} // namespace tarn
