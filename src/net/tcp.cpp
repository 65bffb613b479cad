/*
 * Opens TCP connections and tunes them. `connect_tcp` picks the next hop, the proxy if there is
 * one, else the URL's own host, and has `connect_to_host` find a socket among the host's
 * addresses. With a proxy, `open_tunnel` then asks for a way through to the URL before the socket
 * is handed out. Errors from Asio's connects, reads and writes arrive as values, and `check` turns
 * them into a `Failure` with a text.
 */
#include "net/tcp.hpp"

#include "base/failure.hpp"
#include "net/answer_reader.hpp"
#include "net/name_lookup.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/deferred.hpp>
#include <boost/asio/experimental/parallel_group.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <limits>

namespace tarn::net {
namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

constexpr auto with_error = asio::as_tuple(asio::use_awaitable);
constexpr std::chrono::milliseconds first_family_head_start(300);

// Tries the addresses in turn until one connects. If none does, the error is that of the last
// attempt; an empty list is an error too.
Task<> connect_to_any(Socket& socket, const Addresses& addresses) {
    const auto [error, address] = co_await asio::async_connect(socket, addresses, with_error);
    check(error);
}

Task<> connect_first(Socket& socket, const Addresses& addresses, asio::steady_timer& head_start) {
    const auto [error, address] = co_await asio::async_connect(socket, addresses, with_error);
    // The other family need not wait out the rest of its head start. Moving the expiry to now ends
    // a wait that is under way, and lets one that has yet to begin return at once.
    if (error)
        head_start.expires_after({});
    check(error);
}

Task<> connect_second(Socket& socket, const Addresses& addresses, asio::steady_timer& head_start) {
    // The result does not matter: whether the timer ran out or `connect_first` cut it short, it is
    // time to connect.
    co_await head_start.async_wait(with_error);
    co_await connect_to_any(socket, addresses);
}

/// Ends a race when one side has connected. Asio's own condition does not take an exception for a failure.
struct UntilConnected {
    asio::cancellation_type operator()(const std::exception_ptr& failure) const {
        return failure ? asio::cancellation_type::none : asio::cancellation_type::all;
    }
};

/// Races IPv6 against IPv4. A server at home often has a name for both and an open port for only one, and waiting
/// for the other to give up would use the whole time-out.
Task<Socket> connect_to_host(const Url& url) {
    const auto addresses = co_await look_up(url);
    Addresses first;
    Addresses second;
    // The family that the look-up lists first gets the head start, and the order within a family
    // is kept: IPv6 a, IPv4 b, IPv6 c gives {a, c} and {b}.
    for (const auto& address : addresses)
        (address.protocol() == addresses.front().protocol() ? first : second).push_back(address);

    const auto executor = co_await asio::this_coro::executor;
    Socket first_socket(executor);
    if (second.empty()) {
        co_await connect_to_any(first_socket, first);
        co_return first_socket;
    }

    // Each side needs a socket of its own, since an attempt closes and reopens the one it is
    // given.
    Socket second_socket(executor);
    asio::steady_timer head_start(executor, first_family_head_start);
    auto race = asio::experimental::make_parallel_group(
        asio::co_spawn(executor, connect_first(first_socket, first, head_start), asio::deferred),
        asio::co_spawn(executor, connect_second(second_socket, second, head_start), asio::deferred));
    // Returns after both sides have ended, so neither still uses the sockets, lists and timer in
    // this frame.
    const auto [order, first_failure, second_failure] = co_await race.async_wait(UntilConnected(), asio::use_awaitable);
    if (first_failure && second_failure)
        std::rethrow_exception(first_failure);
    // Both may have connected before the cancellation took effect. The first then wins, and the
    // other socket closes with this frame.
    co_return std::move(first_failure ? second_socket : first_socket);
}

Task<> open_tunnel(Socket& socket, const Url& url, const Proxy& proxy) {
    // The port is written even where it is the default: an https URL for example.org without a
    // port gives "example.org:443".
    const auto destination = fmt::format("{}:{}", url.host, url.port_or_default());
    Headers headers{{.name = "Host", .value = destination}};
    if (proxy.authorization)
        headers.push_back({.name = "Proxy-Authorization", .value = *proxy.authorization});
    const auto head = write_request_head("CONNECT", destination, headers);
    const auto [write_error, written] = co_await asio::async_write(socket, asio::buffer(head), with_error);
    check(write_error);

    AnswerReader reader(AnswerReader::Expect::head_only);
    std::array<char, 1024> buffer{};
    while (!reader.is_complete()) {
        const auto [error, size] = co_await socket.async_read_some(asio::buffer(buffer), with_error);
        // End of file is an error here too, so a proxy that hangs up before its head is complete
        // does not leave the loop waiting.
        check(error);
        reader.feed({buffer.data(), size});
    }
    if (const auto status = reader.take().status; !is_success(status))
        fail("the proxy answered {}", status);
}

/// A TCP option that Asio has no class for.
struct TcpOption {
    int option;
    int value;

    [[nodiscard]] static int level(const tcp& /*protocol*/) { return IPPROTO_TCP; }
    [[nodiscard]] int name(const tcp& /*protocol*/) const { return option; }
    [[nodiscard]] const int* data(const tcp& /*protocol*/) const { return &value; }
    [[nodiscard]] static std::size_t size(const tcp& /*protocol*/) { return sizeof(int); }
};

template <typename Option>
void set_option(Socket& socket, const Option& option) {
    error_code error;
    check(socket.set_option(option, error));
}

} // namespace

Task<Socket> connect_tcp(const Url& url, const std::optional<Proxy>& proxy) {
    const auto& next_hop = proxy ? proxy->url : url;
    auto socket = co_await connect_to_host(next_hop);
    set_option(socket, tcp::no_delay(true));
    if (proxy)
        co_await open_tunnel(socket, url, *proxy);
    co_return socket;
}

void enable_keep_alive(Socket& socket, Timeout unacknowledged) {
    set_option(socket, Socket::keep_alive(true));
    set_option(socket, TcpOption{.option = TCP_KEEPIDLE, .value = 30});
    set_option(socket, TcpOption{.option = TCP_KEEPINTVL, .value = 10});
    set_option(socket, TcpOption{.option = TCP_KEEPCNT, .value = 3});
    // Zero would select the system's default instead of a limit, so the least is 1. The option is
    // an int, so 3,000,000,000 becomes 2,147,483,647.
    const auto milliseconds = std::clamp<Timeout::rep>(unacknowledged.count(), 1, std::numeric_limits<int>::max());
    set_option(socket, TcpOption{.option = TCP_USER_TIMEOUT, .value = static_cast<int>(milliseconds)});
}

void check(error_code error) {
    if (error)
        throw Failure(error.category() == boost::system::system_category() ? describe_os_error(error)
                                                                           : error.message());
}

} // namespace tarn::net
