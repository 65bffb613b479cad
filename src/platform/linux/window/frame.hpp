#pragma once

#include "platform/linux/glib.hpp"
#include "platform/window.hpp"

#include <gtk/gtk.h>

namespace tarn::platform {

/// The top-level window with its title, sizes, background and icon, still empty and hidden.
Owned<GtkWindow> create_frame(const WindowOptions& options);

} // namespace tarn::platform
