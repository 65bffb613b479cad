#pragma once

#include <functional>

namespace tarn::platform {

/// Calls `stop` once, on a thread of its own, when the process is first asked to end, by SIGTERM, SIGINT or SIGHUP,
/// so that it can finish its work first. A second SIGTERM or SIGINT ends it at once, as the first would have without
/// this. For a program that calls it once; fails with the system's text when it cannot listen.
void on_stop_request(std::function<void()> stop);

} // namespace tarn::platform
