#pragma once

// Boost 1.81's awaitable.hpp uses std::exchange without including its header.
#include <utility>

#include <boost/asio/awaitable.hpp>

namespace tarn {

/// Work that waits on the network. It starts when awaited, and fails by throwing `Failure`.
///
/// g++ 12 destroys a braced temporary or a capturing lambda twice when it is written inside a `co_await` expression.
/// Give such a value a name first.
template <typename Result = void>
using Task = boost::asio::awaitable<Result>;

} // namespace tarn
