#pragma once

#include "base/task.hpp"
#include "net/url.hpp"

#include <boost/asio/ip/tcp.hpp>

#include <vector>

namespace tarn::net {

using Addresses = std::vector<boost::asio::ip::tcp::endpoint>;

/// The addresses of the URL's host with its port, in the system's order of preference: at least one.
/// Unlike Asio's resolver, this can be cancelled, and a lookup that hangs holds up no other until a few hang at once:
/// the others then wait for a thread, within the request's time-out.
Task<Addresses> look_up(const Url& url);

} // namespace tarn::net
