#pragma once

#include <cstddef>

namespace tarn::platform {

/// Lets the process open as many files and sockets as the system allows it, and not only the usual first share, so
/// that many connections at once leave room for the store's files. Gives how many it may now have open.
std::size_t open_as_many_files_as_allowed();

} // namespace tarn::platform
