#pragma once

#include "access/event_stream_state.hpp"
#include "access/timings.hpp"
#include "store/records.hpp"

namespace tarn {

/// Forwards the server's events and reports its own state, reconnecting whenever something fails. It runs until it is
/// cancelled or the server refuses the session.
Task<> run_event_stream(StreamOutlet& outlet, ConnectionProfile profile, std::string token, Timings timings);

} // namespace tarn
