/*
 * Probes a server's health and setup routes, either as a gate before another request or as a
 * report on whatever answers. `require_trusted_profile` works through the caller's `ApiClient`, so
 * its probe runs under that client's pin, and it fails when the pin is missing or refused. The
 * other two public functions build a `net::ProbeClient` for the call, and `probe_server_trust`
 * returns a mismatch as a verdict instead of failing.
 */
#include "access/trust.hpp"

#include "access/base_url.hpp"
#include "net/pin.hpp"

#include <string_view>

namespace tarn {
namespace {

Endpoint health_endpoint() {
    return endpoint("/api/health");
}

Task<HealthResponse> probe_server_health(net::ProbeClient& client, const ConnectionProfile& profile) {
    return read_json_response<HealthResponse>(client.get(request_url(profile.baseUrl, health_endpoint())));
}

Task<SetupStatusResponse> probe_setup_status(net::ProbeClient& client, const ConnectionProfile& profile) {
    const auto url = request_url(profile.baseUrl, endpoint("/api/setup/status"));
    return read_json_response<SetupStatusResponse>(client.get(url));
}

// An absent pin and an empty one both count as "untrusted". The comparison is exact: pin "AB"
// against presented "ab" gives "mismatch".
std::string trust_verdict(const std::optional<std::string>& pin, std::string_view presented) {
    if (!pin || pin->empty())
        return "untrusted";
    return *pin == presented ? "trusted" : "mismatch";
}

} // namespace

Task<> require_trusted_profile(ApiClient& client, const Endpoint& guarded) {
    // Without a pin the gate fails before anything is sent.
    if (client.pin().empty())
        fail("Trust the server first so authenticated and setup actions use the accepted profile identity.");
    ApiRequest probe{.method = "GET", .path = health_endpoint()};
    net::Answer health;
    try {
        health = co_await client.send(std::move(probe));
    } catch (const net::PinRefused& refusal) {
        // `extract_mismatch_fingerprints` reads both identities back out of this text.
        fail("Pinned server identity mismatch. Saved identity {}, presented identity {}. Replace trust from Server "
             "Profiles before continuing.",
             client.pin(), refusal.presented_fingerprint());
    } catch (const Failure& failure) {
        // The user asked for the guarded request, not for the probe, which only found that it could not be sent. A
        // probe that got further, to a redirect or a body, failed by its own words, which stay.
        if (!std::string_view(failure.what()).starts_with("error sending request for url "))
            throw;
        // Before a login, for example, the message names the `/api/auth/login` address, although
        // `/api/health` was the one tried.
        fail("error sending request for url ({})", client.url_of(guarded));
    }
    // Read outside the `try`, so a bad answer keeps its own failure text. The record itself is
    // dropped.
    read_json_response<HealthResponse>(health);
}

Task<SetupStatusResponse> fetch_setup_status(ConnectionProfile profile) {
    net::ProbeClient client(default_request_timeout);
    // Awaited here, not returned as a task, because the probe holds references to the local
    // `client` and `profile`.
    co_return co_await probe_setup_status(client, profile);
}

Task<ConnectionProbeResult> probe_server_trust(ConnectionProfile profile, net::Timeout timeout) {
    net::ProbeClient client(timeout);
    ConnectionProbeResult result;
    result.health = co_await probe_server_health(client, profile);
    result.setupStatus = co_await probe_setup_status(client, profile);
    // Read only after the requests, since an identity is presented on connecting.
    result.presentedFingerprint = client.presented_fingerprint();
    result.savedFingerprint = profile.pinnedServerIdentity;
    result.trustState = trust_verdict(profile.pinnedServerIdentity, result.presentedFingerprint);
    co_return result;
}

} // namespace tarn
