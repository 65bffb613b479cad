#pragma once

#include "base/task.hpp"
#include "net/proxy.hpp"

#include <boost/asio/ip/tcp.hpp>

namespace tarn::net {

using Socket = boost::asio::ip::tcp::socket;

/// A socket whose other end is the URL's host and port, directly or through a tunnel of the proxy.
Task<Socket> connect_tcp(const Url& url, const std::optional<Proxy>& proxy);

/// Has the system notice, within about a minute, a peer that vanished without a word.
void enable_keep_alive(Socket& socket);

/// Fails with the error's text, if there is an error.
void check(boost::system::error_code error);

} // namespace tarn::net
