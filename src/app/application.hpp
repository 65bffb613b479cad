#pragma once

#include "bridge/app_events.hpp"
#include "bridge/dispatcher.hpp"

#include <memory>

namespace tarn {

/// The commands of every feature.
Commands command_table();

/// The client without its window: the command table and the state that the commands share. The host adds its own
/// services before the first call, and `events` must outlive the result.
std::unique_ptr<Dispatcher> create_application(AppEvents& events);

} // namespace tarn
