#pragma once

#include "platform/window.hpp"
#include "shell/context.hpp"

namespace tarn::shell {

/// The main window as configured. In a development build its page comes from the development server.
platform::WindowOptions main_window_options(const Context& context);

} // namespace tarn::shell
