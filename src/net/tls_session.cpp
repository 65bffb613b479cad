#include "net/tls_session.hpp"

#include "net/ip_address.hpp"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <array>

namespace tarn::net {
namespace {

/// OpenSSL queues its reasons per thread, and judges a call by that queue: each call starts by clearing it.
[[noreturn]] void fail_with_queued_reason() {
    const char* reason = ERR_reason_error_string(ERR_get_error());
    fail("TLS error: {}", reason != nullptr ? reason : "the session has broken down");
}

template <typename Handle>
Handle* require_made(Handle* handle) {
    if (handle == nullptr)
        fail("builder error");
    return handle;
}

/// A name is announced to the server in the handshake; an address must not be.
void announce_name(SSL* native, std::string host) {
    if (host.starts_with('[') || parse_ipv4(host))
        return;
    if (host.ends_with('.'))
        host.pop_back();
    SSL_ctrl(native, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name, host.data());
}

} // namespace

void TlsSession::Free::operator()(SSL* native) const {
    SSL_free(native);
}

void TlsSession::Free::operator()(SSL_CTX* native) const {
    SSL_CTX_free(native);
}

/// Settings only, the same for every session. Making them costs more than a handshake.
SSL_CTX* TlsSession::shared_context() {
    static const auto context = [] {
        auto* native = require_made(SSL_CTX_new(TLS_client_method()));
        SSL_CTX_set_verify(native, SSL_VERIFY_PEER, nullptr);
        SSL_CTX_set_cert_verify_callback(native, decide_on_certificate, nullptr);
        // The system's configuration may ask for more, but not for less.
        if (SSL_CTX_get_min_proto_version(native) < TLS1_2_VERSION)
            SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION);
        // A resumed session would skip the certificate check, and a renegotiation could change the certificate.
        SSL_CTX_set_session_cache_mode(native, SSL_SESS_CACHE_OFF);
        SSL_CTX_set_options(native, SSL_OP_NO_TICKET | SSL_OP_NO_RENEGOTIATION);
        return std::unique_ptr<SSL_CTX, Free>(native);
    }();
    return context.get();
}

/// Stands in for OpenSSL's whole chain check. The handshake still goes on to prove that the server holds the key.
int TlsSession::decide_on_certificate(X509_STORE_CTX* store, void* /*argument*/) {
    const auto* native = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto& session = *static_cast<TlsSession*>(SSL_get_app_data(native));

    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (X509_digest(X509_STORE_CTX_get0_cert(store), EVP_sha256(), digest.data(), nullptr) == 1) {
        session.presented_ = fmt::format("{:02x}", fmt::join(digest, ""));
        if (session.rule_.accepts(session.presented_))
            return 1;
    }
    X509_STORE_CTX_set_error(store, X509_V_ERR_CERT_REJECTED);
    return 0;
}

void TlsSession::prepare() {
    shared_context();
}

TlsSession::TlsSession(std::string host, CertificateRule rule)
    : rule_(std::move(rule)), native_(require_made(SSL_new(shared_context()))) {
    SSL_set0_rbio(native_.get(), require_made(BIO_new(BIO_s_mem())));
    SSL_set0_wbio(native_.get(), require_made(BIO_new(BIO_s_mem())));
    SSL_set_app_data(native_.get(), this);
    announce_name(native_.get(), std::move(host));
}

void TlsSession::feed(std::string_view bytes) {
    std::size_t size = 0;
    if (BIO_write_ex(SSL_get_rbio(native_.get()), bytes.data(), bytes.size(), &size) != 1)
        fail_with_queued_reason();
}

std::string TlsSession::take_output() {
    auto* output = SSL_get_wbio(native_.get());
    std::string bytes(BIO_ctrl_pending(output), '\0');
    std::size_t size = 0;
    BIO_read_ex(output, bytes.data(), bytes.size(), &size);
    bytes.resize(size);
    return bytes;
}

bool TlsSession::shake_hands() {
    ERR_clear_error();
    const int outcome = SSL_get_error(native_.get(), SSL_connect(native_.get()));
    if (!presented_.empty() && !rule_.accepts(presented_))
        throw PinRefused("TLS error: the server's certificate is not the pinned one", presented_);
    if (outcome == SSL_ERROR_WANT_READ)
        return false;
    if (outcome != SSL_ERROR_NONE)
        fail_with_queued_reason();
    // The system's OpenSSL configuration could allow a cipher suite that goes without certificates.
    if (presented_.empty())
        fail("TLS error: the server presented no certificate");
    return true;
}

void TlsSession::encrypt(std::string_view bytes) {
    ERR_clear_error();
    std::size_t size = 0;
    if (SSL_write_ex(native_.get(), bytes.data(), bytes.size(), &size) != 1)
        fail_with_queued_reason();
}

std::optional<std::size_t> TlsSession::decrypt(std::span<char> into) {
    ERR_clear_error();
    std::size_t size = 0;
    const int outcome = SSL_get_error(native_.get(), SSL_read_ex(native_.get(), into.data(), into.size(), &size));
    if (outcome == SSL_ERROR_WANT_READ)
        return std::nullopt;
    if (outcome != SSL_ERROR_NONE && outcome != SSL_ERROR_ZERO_RETURN)
        fail_with_queued_reason();
    return size;
}

} // namespace tarn::net
