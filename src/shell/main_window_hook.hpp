#pragma once

#include "platform/window.hpp"

#include <memory>

namespace tarn::shell {

/// The start-up hook: starts the thread that nudges the window's size, and does not wait for it.
void setup_main_window(std::shared_ptr<platform::Window> window);

/// Widens the window by one physical pixel and restores it. A web view that was laid out before the window had its
/// final size lays itself out anew.
void nudge_main_window_size(platform::Window& window);

} // namespace tarn::shell
