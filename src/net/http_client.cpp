/*
 * Runs a request over TLS, with its redirects, under one time-out, and turns the result into body
 * text or a failure. `send` keeps the state of the request in an `Exchange`, `follow_redirects`
 * makes one pass for each hop, and `send_once` writes the hop's bytes and reads the answer over a
 * connection from `connection_to`. The idle connection, its origin and the first fingerprint
 * outlast a request. No lock guards them, so requests on one session must not overlap.
 */
#include "net/http_client.hpp"

#include "net/body_text.hpp"
#include "net/deadline.hpp"
#include "net/hop.hpp"
#include "net/tls_connection.hpp"

namespace tarn::net {
namespace {

/// One request with its redirects. How far it got decides the words of its failure.
struct Exchange {
    explicit Exchange(Request request) : hop(std::move(request)), url(hop.url()), reader(hop.expected_answer()) {}

    [[nodiscard]] std::string failure_text() const {
        // Once a head has arrived, what failed is the reading of the body.
        return reader.has_head() ? "error decoding response body"
                                 : fmt::format("error sending request for url ({})", url.text());
    }

    // Declared first, since the constructor builds `url` and `reader` from it, and members are
    // initialized in this order.
    Hop hop;
    // Set once, so a failure after a redirect still names the URL first asked for.
    Url url;
    AnswerReader reader;
    RawAnswer answer;
};

} // namespace

class HttpSession {
public:
    HttpSession(CertificateRule rule, Timeout timeout)
        : rule_(std::move(rule)), timeout_(timeout), proxy_settings_(system_proxy_settings()) {
        TlsSession::prepare();
    }

    Task<Answer> send(Request request) {
        // Read before the next line moves the request away.
        const auto timeout = request.timeout.value_or(timeout_);
        Exchange exchange(std::move(request));
        // `exchange` lives in this coroutine's frame, so it is still there to word the failure
        // when the time-out has ended the inner task.
        if (co_await run_within(timeout, follow_redirects(exchange)) == Outcome::timed_out)
            throw Failure(exchange.failure_text());

        auto& [status, headers, body] = exchange.answer;
        // A view into `headers`, which stays valid below because only `body` is moved out.
        const auto content_type = find_header(headers, "Content-Type").value_or("");
        co_return Answer{.status = status, .body = decode_body(std::move(body), content_type)};
    }

    [[nodiscard]] const std::string& first_fingerprint() const { return first_fingerprint_; }

private:
    Task<> follow_redirects(Exchange& exchange) {
        do {
            // A fresh reader for each hop, or the head of an earlier redirect would make a failure
            // to connect read as one of decoding.
            exchange.reader = AnswerReader(exchange.hop.expected_answer());
            try {
                co_await send_once(exchange.hop, exchange.reader);
            } catch (const PinRefused& refusal) {
                // `PinRefused` is a `Failure`, so it must be caught before the general handler,
                // which would lose the fingerprint.
                throw PinRefused(exchange.failure_text(), refusal.presented_fingerprint());
            } catch (const BodyTooLarge&) {
                throw;
            } catch (const Failure&) {
                throw Failure(exchange.failure_text());
            }
            // `take` and `follow` stand outside the try, so their failures keep their own words.
            exchange.answer = exchange.reader.take();
        } while (exchange.hop.follow(exchange.answer));
    }

    // Nothing is ever sent twice: after a failure there is no telling whether the server has acted.
    Task<> send_once(const Hop& hop, AnswerReader& reader) {
        auto connection = co_await connection_to(hop.url());
        co_await connection.write(hop.bytes());
        co_await connection.read_answer(reader);
        // A connection that is not kept ends with this scope. After a throw `idle_` is empty too,
        // as `connection_to` has already taken out what it held.
        if (reader.keeps_connection()) {
            idle_ = std::move(connection);
            idle_origin_ = hop.url().origin();
        }
    }

    Task<TlsConnection> connection_to(const Url& url) {
        // The exchange empties `idle_` whatever the tests say. A connection that does not fit is
        // destroyed at the end of this statement, before the task waits for a slot for the new
        // one.
        if (auto idle = std::exchange(idle_, std::nullopt); idle && idle_origin_ == url.origin() && idle->is_quiet())
            co_return std::move(*idle);
        // Taken before the socket is opened, so that a task waiting its turn holds no descriptor
        // for the new connection.
        auto slot = co_await connection_slots().take();
        const auto proxy = choose_proxy(proxy_settings_, url);
        auto socket = co_await connect_tcp(url, proxy);
        auto connection = co_await TlsConnection::open(std::move(socket), std::move(slot), url.host, rule_);
        if (first_fingerprint_.empty())
            first_fingerprint_ = connection.fingerprint();
        co_return connection;
    }

    CertificateRule rule_;
    Timeout timeout_;
    ProxySettings proxy_settings_;
    std::optional<TlsConnection> idle_;
    std::string idle_origin_;
    std::string first_fingerprint_;
};

PinnedClient::PinnedClient(std::string pin, Timeout timeout)
    : session_(std::make_unique<HttpSession>(CertificateRule::only(std::move(pin)), timeout)) {}
// The moves and the destructor are defaulted here, where `HttpSession` is complete, as
// `unique_ptr` needs that to delete it.
PinnedClient::PinnedClient(PinnedClient&&) noexcept = default;
PinnedClient& PinnedClient::operator=(PinnedClient&&) noexcept = default;
PinnedClient::~PinnedClient() = default;

Task<Answer> PinnedClient::send(Request request) {
    // The task works on the session, so the session must outlive it. A client that was moved from
    // has none, and must not send.
    return session_->send(std::move(request));
}

ProbeClient::ProbeClient(Timeout timeout) : session_(std::make_unique<HttpSession>(CertificateRule::any(), timeout)) {}
ProbeClient::ProbeClient(ProbeClient&&) noexcept = default;
ProbeClient& ProbeClient::operator=(ProbeClient&&) noexcept = default;
ProbeClient::~ProbeClient() = default;

Task<Answer> ProbeClient::get(std::string url) {
    return session_->send({.url = std::move(url)});
}

const std::string& ProbeClient::presented_fingerprint() const {
    return session_->first_fingerprint();
}

} // namespace tarn::net
