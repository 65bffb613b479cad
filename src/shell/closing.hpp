#pragma once

#include "bridge/dispatcher.hpp"

#include <chrono>

namespace tarn::shell {

/// Takes no more calls, and waits for the queued commands and the file commands under way for as long as one of them
/// may wait for the store, `store_patience`, and a moment for its file work. Names on the standard error stream each
/// one that failed meanwhile or did not end, since the page will not hear of it. Answers the exit code: 0 when nothing
/// was lost, 1 otherwise.
int finish_queued_work(Dispatcher& dispatcher, std::chrono::milliseconds store_patience);

} // namespace tarn::shell
