#include "net/tls_connection.hpp"

#include "net/ip_address.hpp"
#include "net/tcp.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <fmt/format.h>

namespace tarn::net {
namespace asio = boost::asio;
namespace ssl = asio::ssl;

namespace {

constexpr auto with_error = asio::as_tuple(asio::use_awaitable);

/// What a handshake's certificate check is given, and what it leaves behind.
struct Identity {
    CertificateRule rule;
    std::string presented;
};

int identity_slot() {
    static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return slot;
}

/// Stands in for OpenSSL's whole chain check. The handshake still goes on to prove that the server holds the key.
int decide_on_certificate(X509_STORE_CTX* store, void* /*argument*/) {
    const auto* connection = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto& identity = *static_cast<Identity*>(SSL_get_ex_data(connection, identity_slot()));

    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (X509_digest(X509_STORE_CTX_get0_cert(store), EVP_sha256(), digest.data(), nullptr) == 1) {
        identity.presented = fmt::format("{:02x}", fmt::join(digest, ""));
        if (identity.rule.accepts(identity.presented))
            return 1;
    }
    X509_STORE_CTX_set_error(store, X509_V_ERR_CERT_REJECTED);
    return 0;
}

ssl::context make_context() {
    auto* native = SSL_CTX_new(TLS_client_method());
    if (native == nullptr)
        fail("builder error");
    SSL_CTX_set_verify(native, SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_cert_verify_callback(native, decide_on_certificate, nullptr);
    SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION);
    // A resumed session would skip the certificate check, and a renegotiation could change the certificate.
    SSL_CTX_set_session_cache_mode(native, SSL_SESS_CACHE_OFF);
    SSL_CTX_set_options(native, SSL_OP_NO_TICKET | SSL_OP_NO_RENEGOTIATION);
    return ssl::context(native);
}

/// Settings only, the same for every connection. Making them costs more than a handshake.
ssl::context& shared_context() {
    static auto context = make_context();
    return context;
}

/// A name is announced to the server in the handshake; an address must not be.
void announce_name(SSL* connection, std::string host) {
    if (host.starts_with('[') || parse_ipv4(host))
        return;
    if (host.ends_with('.'))
        host.pop_back();
    SSL_ctrl(connection, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name, host.data());
}

} // namespace

struct TlsConnection::State {
    State(Socket socket, CertificateRule rule)
        : identity{.rule = std::move(rule)}, stream(std::move(socket), shared_context()) {
        SSL_set_ex_data(stream.native_handle(), identity_slot(), &identity);
    }

    Identity identity;
    ssl::stream<Socket> stream;
    std::array<char, SSL3_RT_MAX_PLAIN_LENGTH> buffer{};
};

void TlsConnection::prepare() {
    shared_context();
}

Task<TlsConnection> TlsConnection::open(Url url, std::optional<Proxy> proxy, CertificateRule rule) {
    auto socket = co_await connect_tcp(url, proxy);
    auto state = std::make_unique<State>(std::move(socket), std::move(rule));
    announce_name(state->stream.native_handle(), url.host);
    const auto [error] = co_await state->stream.async_handshake(ssl::stream_base::client, with_error);

    const auto& identity = state->identity;
    if (!identity.presented.empty() && !identity.rule.accepts(identity.presented))
        throw PinRefused("TLS error: the server's certificate is not the pinned one", identity.presented);
    check(error);
    // The system's OpenSSL configuration could allow a cipher suite that goes without certificates.
    if (identity.presented.empty())
        fail("TLS error: the server presented no certificate");
    co_return TlsConnection(std::move(state));
}

TlsConnection::TlsConnection(std::unique_ptr<State> state) : state_(std::move(state)) {}
TlsConnection::TlsConnection(TlsConnection&&) noexcept = default;
TlsConnection& TlsConnection::operator=(TlsConnection&&) noexcept = default;
TlsConnection::~TlsConnection() = default;

Task<> TlsConnection::write(std::string_view bytes) {
    const auto [error, size] = co_await asio::async_write(state_->stream, asio::buffer(bytes), with_error);
    check(error);
}

Task<std::string_view> TlsConnection::read() {
    const auto [error, size] = co_await state_->stream.async_read_some(asio::buffer(state_->buffer), with_error);
    // Many servers close without TLS's own farewell. HTTP and WebSocket know by themselves where a message ends.
    if (error != asio::error::eof && error != ssl::error::stream_truncated)
        check(error);
    co_return std::string_view(state_->buffer.data(), size);
}

Task<> TlsConnection::read_answer(AnswerReader& reader) {
    while (!reader.is_complete())
        reader.feed(co_await read());
}

bool TlsConnection::is_quiet() {
    auto& socket = state_->stream.next_layer();
    boost::system::error_code error;
    if (!socket.non_blocking(true, error))
        socket.receive(asio::buffer(state_->buffer, 1), Socket::message_peek, error);
    return error == asio::error::would_block;
}

void TlsConnection::enable_keep_alive() {
    net::enable_keep_alive(state_->stream.next_layer());
}

const std::string& TlsConnection::fingerprint() const {
    return state_->identity.presented;
}

} // namespace tarn::net
