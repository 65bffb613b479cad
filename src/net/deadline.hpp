#pragma once

#include "base/task.hpp"
#include "net/http.hpp"

namespace tarn::net {

enum class Outcome : std::uint8_t { finished, timed_out };

/// Runs the work and cancels it when the limit passes. Either way the work has ended when this does, so it may refer
/// to the caller's variables. A failure that comes before the limit is passed on. The caller must run on a strand.
Task<Outcome> run_within(Timeout limit, Task<> work);

/// Ends early, by throwing, when the calling task is cancelled.
Task<> sleep_for(Timeout duration);

} // namespace tarn::net
