#pragma once

#include "bridge/app_events.hpp"
#include "bridge/dispatcher.hpp"
#include "platform/window.hpp"

#include <memory>

namespace tarn::shell {

/// Makes the commands and the state that they share.
using CreateApplication = std::unique_ptr<Dispatcher> (*)(AppEvents&);

/// Runs the application in the main window until it is closed, or the process is asked to end. The process then ends
/// once the store's queued changes are done: with exit code 0, or with 1 when one was lost, after naming it on the
/// standard error stream. It ends with 101 after a report there when it cannot start.
[[noreturn]] void run(CreateApplication create_application,
                      platform::Automation automation = platform::Automation::refused);

} // namespace tarn::shell
