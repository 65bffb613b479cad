#pragma once

#include "base/task.hpp"
#include "net/answer_reader.hpp"
#include "net/pin.hpp"
#include "net/proxy.hpp"

#include <memory>

namespace tarn::net {

/// The one transport under HTTPS and WebSocket. One exists only after a handshake whose certificate its rule accepted.
/// Destroying it closes the socket at once.
class TlsConnection {
public:
    /// Fails with "builder error" if TLS cannot be set up on this system. Only the first success does any work.
    static void prepare();

    /// Fails with a `PinRefused` if the rule refuses the server's certificate.
    static Task<TlsConnection> open(Url url, std::optional<Proxy> proxy, CertificateRule rule);

    TlsConnection(TlsConnection&&) noexcept;
    TlsConnection& operator=(TlsConnection&&) noexcept;
    ~TlsConnection();

    Task<> write(std::string_view bytes);
    /// The next bytes, valid until the next read. None at the end of the stream.
    Task<std::string_view> read();
    /// Feeds the reader until its answer is complete.
    Task<> read_answer(AnswerReader& reader);

    /// False once the server has closed the connection or sent something unasked.
    [[nodiscard]] bool is_quiet();
    void enable_keep_alive();
    [[nodiscard]] const std::string& fingerprint() const;

private:
    struct State;

    explicit TlsConnection(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

} // namespace tarn::net
