#pragma once

#include "bridge/app_events.hpp"
#include "bridge/dispatcher.hpp"
#include "platform/window.hpp"

#include <memory>

namespace tarn::shell {

/// Makes the commands and the state that they share.
using CreateApplication = std::unique_ptr<Dispatcher> (*)(AppEvents&);

/// Runs the application in the main window. The process ends with exit code 0 when the window has closed, and with 101
/// after a report on the standard error stream when it cannot start.
[[noreturn]] void run(CreateApplication create_application,
                      platform::Automation automation = platform::Automation::refused);

} // namespace tarn::shell
