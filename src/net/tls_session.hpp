#pragma once

#include "net/pin.hpp"

#include <openssl/types.h>

#include <memory>
#include <span>

namespace tarn::net {

/// The client's side of TLS, with the pin decided inside the handshake. It does no input or output itself: it is fed
/// the server's bytes, and has bytes for the server.
class TlsSession {
public:
    /// Fails with "builder error" if TLS cannot be set up on this system. Only the first success does any work.
    static void prepare();

    /// `host` is as a URL has it.
    TlsSession(std::string host, CertificateRule rule);
    /// OpenSSL keeps its address.
    TlsSession(const TlsSession&) = delete;
    TlsSession& operator=(const TlsSession&) = delete;

    void feed(std::string_view bytes);
    std::string take_output();

    /// Goes as far as the bytes so far allow, and says whether that was to the end. Fails with a `PinRefused` if the
    /// rule refuses the server's certificate.
    bool shake_hands();

    void encrypt(std::string_view bytes);
    /// How much of `into` was filled: 0 once the server has ended the session, and none while it must be fed first.
    std::optional<std::size_t> decrypt(std::span<char> into);

    [[nodiscard]] const std::string& fingerprint() const { return presented_; }

private:
    struct Free {
        void operator()(SSL* native) const;
        void operator()(SSL_CTX* native) const;
    };

    static SSL_CTX* shared_context();
    static int decide_on_certificate(X509_STORE_CTX* store, void* argument);

    CertificateRule rule_;
    std::string presented_;
    std::unique_ptr<SSL, Free> native_;
};

} // namespace tarn::net
