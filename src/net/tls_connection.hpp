#pragma once

#include "net/answer_reader.hpp"
#include "net/slots.hpp"
#include "net/tcp.hpp"
#include "net/tls_session.hpp"

namespace tarn::net {

/// The one transport under HTTPS and WebSocket. One exists only after a handshake whose certificate its rule accepted.
/// Destroying it closes the socket at once.
///
/// Asio's TLS stream does not serve here. It hides bytes that it has read ahead, so that an idle connection cannot be
/// judged, and it goes through the pool for every record and every write, each time waking another worker.
class TlsConnection {
public:
    /// Fails with a `PinRefused` if the rule refuses the server's certificate. The handshake's last message may wait
    /// for the first `write`, to share its packet. The connection holds its slot until it is destroyed.
    static Task<TlsConnection> open(Socket socket, Slot slot, std::string host, CertificateRule rule);

    Task<> write(std::string_view bytes);
    /// The next bytes, valid until the next read. None at the end of the stream.
    Task<std::string_view> read();
    /// Feeds the reader until its answer is complete.
    Task<> read_answer(AnswerReader& reader);

    /// False once the server has closed the connection or sent something unasked. It is then of no further use.
    [[nodiscard]] bool is_quiet();
    [[nodiscard]] const std::string& fingerprint() const { return session_->fingerprint(); }

private:
    TlsConnection(Socket socket, Slot slot, std::string host, CertificateRule rule);

    Task<> send_output();
    /// Sends what the session has to say and feeds it what comes back. False at the end of the stream.
    Task<bool> receive();

    Socket socket_;
    Slot slot_;
    std::unique_ptr<TlsSession> session_;
    /// For the bytes from the socket until the session has them, then for those that it has decrypted.
    std::vector<char> buffer_;
};

} // namespace tarn::net
