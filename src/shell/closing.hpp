#pragma once

#include "bridge/dispatcher.hpp"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tarn::shell {

/// Waits for work that no call waits for any more, until the deadline, and answers, one line each, what did not end.
using LateWork = std::function<std::vector<std::string>(std::chrono::steady_clock::time_point deadline)>;

/// Takes no more calls, and waits for the queued commands and the file commands under way, and then for `late_work`,
/// for as long as one of them may wait for the store, `store_patience`, and a moment for its file work. Names on the
/// standard error stream each one that failed meanwhile or did not end, since the page will not hear of it. Answers the
/// exit code: 0 when nothing was lost, 1 otherwise.
int finish_queued_work(Dispatcher& dispatcher, std::chrono::milliseconds store_patience, const LateWork& late_work);

} // namespace tarn::shell
