#pragma once

#include "platform/linux/glib.hpp"
#include "platform/window.hpp"

#include <gtk/gtk.h>

namespace tarn::platform {

/// The top-level window with its title, sizes, background and icon, still empty and hidden.
Owned<GtkWindow> create_frame(const WindowOptions& options);

/// Has the X server answer each painted frame, so that the memory that the frame's image was sent through can be used
/// again for the next one. For a window that has been shown.
void hear_back_after_each_frame(GtkWindow* frame);

} // namespace tarn::platform
