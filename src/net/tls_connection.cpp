#include "net/tls_connection.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

namespace tarn::net {
namespace asio = boost::asio;
using boost::system::error_code;

namespace {

constexpr auto with_error = asio::as_tuple(asio::use_awaitable);
constexpr std::size_t largest_read = std::size_t{64} * 1024;

} // namespace

TlsConnection::TlsConnection(Socket socket, Slot slot, std::string host, CertificateRule rule)
    : socket_(std::move(socket)), slot_(std::move(slot)),
      session_(std::make_unique<TlsSession>(std::move(host), std::move(rule))), buffer_(largest_read) {
    error_code error;
    check(socket_.non_blocking(true, error));
}

Task<TlsConnection> TlsConnection::open(Socket socket, Slot slot, std::string host, CertificateRule rule) {
    TlsConnection connection(std::move(socket), std::move(slot), std::move(host), std::move(rule));
    while (!connection.session_->shake_hands()) {
        const bool is_open = co_await connection.receive();
        if (!is_open)
            fail("TLS error: the server hung up during the handshake");
    }
    co_return connection;
}

Task<> TlsConnection::write(std::string_view bytes) {
    session_->encrypt(bytes);
    co_await send_output();
}

Task<std::string_view> TlsConnection::read() {
    auto size = session_->decrypt(buffer_);
    while (!size) {
        // Many servers close without TLS's own farewell. HTTP and WebSocket know by themselves where a message ends.
        const bool is_open = co_await receive();
        size = is_open ? session_->decrypt(buffer_) : 0;
    }
    co_return std::string_view(buffer_.data(), *size);
}

Task<> TlsConnection::read_answer(AnswerReader& reader) {
    while (!reader.is_complete())
        reader.feed(co_await read());
}

bool TlsConnection::is_quiet() {
    error_code error;
    const auto size = socket_.read_some(asio::buffer(buffer_), error);
    if (error && error != asio::error::would_block)
        return false;
    try {
        if (size > 0)
            session_->feed({buffer_.data(), size});
        // TLS's own messages, such as a late session ticket, decrypt to nothing.
        return !session_->decrypt(buffer_);
    } catch (const Failure&) {
        return false;
    }
}

Task<> TlsConnection::send_output() {
    const auto output = session_->take_output();
    // The socket nearly always has room, and then there is nothing to wait for.
    error_code first_error;
    const auto sent = asio::write(socket_, asio::buffer(output), first_error);
    if (first_error != asio::error::would_block) {
        check(first_error);
        co_return;
    }
    const auto [error, size] = co_await asio::async_write(socket_, asio::buffer(output) + sent, with_error);
    check(error);
}

// Waits even when bytes are there already: only then can a time-out or a stop reach a task that a server floods.
Task<bool> TlsConnection::receive() {
    co_await send_output();
    const auto [error, size] = co_await socket_.async_read_some(asio::buffer(buffer_), with_error);
    if (error == asio::error::eof)
        co_return false;
    check(error);
    session_->feed({buffer_.data(), size});
    co_return true;
}

} // namespace tarn::net
