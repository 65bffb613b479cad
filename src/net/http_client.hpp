#pragma once

#include "base/task.hpp"
#include "net/http.hpp"

#include <memory>
#include <string>

namespace tarn::net {

class HttpSession;

// Both clients send one request at a time, from a task that runs on a strand, and keep the connection for the next
// request while the server does. The time-out covers a whole request: name lookup, redirects and body included.
// Failures read "builder error", "error sending request for url (…)", "error following redirect for url (…)" or
// "error decoding response body", which names the bound when a body goes past `largest_body`.

/// Talks only to a server whose certificate has the pinned fingerprint. Any other certificate ends the handshake, and
/// the request fails with a `PinRefused`.
class PinnedClient {
public:
    PinnedClient(std::string pin, Timeout timeout);
    PinnedClient(PinnedClient&&) noexcept;
    PinnedClient& operator=(PinnedClient&&) noexcept;
    ~PinnedClient();

    Task<Answer> send(Request request);

private:
    std::unique_ptr<HttpSession> session_;
};

/// Talks to anybody, and so can only GET: it has no way to send a header or a body that might hold a credential.
class ProbeClient {
public:
    explicit ProbeClient(Timeout timeout);
    ProbeClient(ProbeClient&&) noexcept;
    ProbeClient& operator=(ProbeClient&&) noexcept;
    ~ProbeClient();

    Task<Answer> get(std::string url);

    /// The fingerprint from this client's first handshake: that of the server asked, wherever it redirected to.
    [[nodiscard]] const std::string& presented_fingerprint() const;

private:
    std::unique_ptr<HttpSession> session_;
};

} // namespace tarn::net
