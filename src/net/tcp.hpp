#pragma once

#include "base/task.hpp"
#include "net/http.hpp"
#include "net/proxy.hpp"

#include <boost/asio/ip/tcp.hpp>

namespace tarn::net {

using Socket = boost::asio::ip::tcp::socket;

/// A socket whose other end is the URL's host and port, directly or through a tunnel of the proxy.
Task<Socket> connect_tcp(const Url& url, const std::optional<Proxy>& proxy);

/// Has the system notice, within about a minute, a peer that vanished without a word, and give up on one that has not
/// taken what was sent to it within `unacknowledged`: keep-alive alone waits while anything sent is on its way, which
/// the system retries for a quarter of an hour, and without end while the peer's window stays closed.
void enable_keep_alive(Socket& socket, Timeout unacknowledged);

/// Fails with the error's text, if there is an error.
void check(boost::system::error_code error);

} // namespace tarn::net
