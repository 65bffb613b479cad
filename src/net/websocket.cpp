/*
 * Opens a WebSocket over TLS and reads its messages, answering pings and closes on the way.
 * `WebSocket::open` runs `shake_hands` under a time limit and lets it note progress and results in
 * an `Opening` that `open` owns, so that a time-out can still tell the step. Later, bytes pass
 * from the connection through `reader_` to `read`, while control frames go out through
 * `send_control`, which remembers a close or a failed write for later calls.
 */
#include "net/websocket.hpp"

#include "base/text.hpp"
#include "net/ascii.hpp"
#include "net/base64.hpp"
#include "net/deadline.hpp"

#include <openssl/rand.h>
#include <openssl/sha.h>

namespace tarn::net {
namespace {

std::string random_bytes(int count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        fail("no random numbers are available");
    return bytes;
}

/// What a server that has understood the handshake makes of its key (RFC 6455, section 4.2.2).
std::string expected_acceptance(const std::string& key) {
    const auto text = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    // The key is hashed as its Base64 text, not as the 16 bytes behind it. The digest's 20 bytes
    // become 28 characters.
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
         reinterpret_cast<unsigned char*>(digest.data()));
    return encode_base64(digest);
}

std::string write_handshake(const Url& url, const std::string& key) {
    return write_request_head("GET", url.target(),
                              {{.name = "Host", .value = url.authority()},
                               {.name = "Connection", .value = "Upgrade"},
                               {.name = "Upgrade", .value = "websocket"},
                               {.name = "Sec-WebSocket-Version", .value = "13"},
                               {.name = "Sec-WebSocket-Key", .value = key}});
}

void check_acceptance(const RawAnswer& answer, const std::string& key) {
    if (answer.status != 101)
        fail("HTTP error: {}", answer.status);
    const auto header = [&](std::string_view name) { return find_header(answer.headers, name).value_or(""); };
    // `Connection` may hold a list, such as "keep-alive, Upgrade", hence the search within it. A
    // missing header reads as "" and fails the check.
    const bool upgrades = equals_ignoring_case(header("Upgrade"), "websocket") &&
                          to_ascii_lower(header("Connection")).find("upgrade") != std::string::npos;
    if (!upgrades || header("Sec-WebSocket-Accept") != expected_acceptance(key))
        fail("WebSocket protocol error: invalid answer to the opening handshake");
    // The client offers neither, so a server that names one speaks a protocol that the client does not read
    // (RFC 6455, section 4.1).
    const auto names = [&](std::string_view name) {
        // Looks through all the headers, so a second one of the same name counts too. A blank
        // value names nothing and passes.
        return std::ranges::any_of(answer.headers, [&](const Header& found) {
            return equals_ignoring_case(found.name, name) && !is_blank(found.value);
        });
    };
    if (names("Sec-WebSocket-Extensions"))
        fail("WebSocket protocol error: the server chose an extension that the client did not offer");
    if (names("Sec-WebSocket-Protocol"))
        fail("WebSocket protocol error: the server chose a subprotocol that the client did not offer");
}

/// How far an opening got, which is what its time-out tells.
enum class Step : std::uint8_t { connecting, securing, upgrading };

std::string_view describe(Step step) {
    switch (step) {
    case Step::connecting:
        return "connecting to the server";
    case Step::securing:
        return "in the TLS handshake";
    case Step::upgrading:
        return "waiting for the answer to the opening handshake";
    }
    return "";
}

std::string describe(Timeout duration) {
    const auto milliseconds = duration.count();
    // 2000 gives "2 s", 1500 gives "1500 ms".
    return milliseconds % 1000 == 0 ? fmt::format("{} s", milliseconds / 1000) : fmt::format("{} ms", milliseconds);
}

/// A connection that the server has accepted as a WebSocket, and the first bytes that it sent as one.
struct Opening {
    std::optional<TlsConnection> connection;
    std::string surplus;
    Step step = Step::connecting;
};

Task<> shake_hands(const Url& url, std::string pin, Timeout unacknowledged, Opening& opening) {
    // Waiting for a slot falls under the time limit too, and a time-out here is told as
    // "connecting". The slot later moves into the TLS connection, which holds it from then on.
    auto slot = co_await connection_slots().take();
    auto tcp = co_await connect_tcp(url, std::nullopt);
    // Once open, the socket waits without a time limit: nothing else would tell it that the server is gone.
    enable_keep_alive(tcp, unacknowledged);
    opening.step = Step::securing;
    auto rule = CertificateRule::only(std::move(pin));
    auto connection = co_await TlsConnection::open(std::move(tcp), std::move(slot), url.host, std::move(rule));

    opening.step = Step::upgrading;
    const auto key = encode_base64(random_bytes(16));
    const auto handshake = write_handshake(url, key);
    co_await connection.write(handshake);
    AnswerReader answer(AnswerReader::Expect::head_only);
    co_await connection.read_answer(answer);
    check_acceptance(answer.take(), key);
    // The server may send its first frames right behind the head, and the answer's reader then has
    // them already. They must reach the socket's own reader, or the stream would start in the
    // wrong place.
    opening.surplus = answer.surplus();
    opening.connection = std::move(connection);
}

} // namespace

Task<WebSocket> WebSocket::open(Url url, std::string pin, Timeout limit, Timeout unacknowledged) {
    Opening opening;
    if (co_await run_within(limit, shake_hands(url, std::move(pin), unacknowledged, opening)) == Outcome::timed_out)
        fail("timed out after {} {}", describe(limit), describe(opening.step));
    WebSocket socket(std::move(*opening.connection));
    socket.reader_.feed(opening.surplus);
    co_return socket;
}

Task<std::optional<Message>> WebSocket::read() {
    // One read can bring several messages, so what the reader holds comes first; waiting on the
    // connection instead could stall with a message at hand.
    auto message = reader_.next();
    while (!message) {
        const auto bytes = co_await connection_.read();
        // The end of the stream alone would look like an orderly one. If a send failed earlier,
        // its failure is told now.
        if (bytes.empty() && send_failure_)
            throw Failure(send_failure_->text());
        if (bytes.empty())
            co_return std::nullopt;
        reader_.feed(bytes);
        message = reader_.next();
    }
    // The caller still gets the ping, after the pong has been sent or given up.
    if (message->kind == MessageKind::ping)
        co_await send_control(MessageKind::pong, message->payload);
    // The first two bytes of a close are its status code; the answer repeats the code without the
    // reason. An empty payload gives an empty answer. If this side has sent a close already,
    // `send_control` sends nothing.
    if (message->kind == MessageKind::close)
        co_await send_control(MessageKind::close, message->payload.substr(0, 2));
    co_return message;
}

Task<> WebSocket::close() {
    return send_control(MessageKind::close, "");
}

Task<> WebSocket::send_control(MessageKind kind, std::string payload) {
    if (!may_send_)
        co_return;
    // Set before the write can suspend, so that no other control frame follows a close, even if a
    // call comes in meanwhile.
    may_send_ = kind != MessageKind::close;
    // New random bytes for each frame, as RFC 6455 has a client mask its frames with a fresh,
    // unpredictable key. A failure to get them is outside the `try` and reaches the caller.
    const auto frame = write_control_frame(kind, payload, random_bytes(4));
    try {
        co_await connection_.write(frame);
    } catch (const Failure& failure) {
        // Messages that arrived before the connection broke are still to be read. The break shows after them.
        may_send_ = false;
        send_failure_ = failure;
    }
}

} // namespace tarn::net
