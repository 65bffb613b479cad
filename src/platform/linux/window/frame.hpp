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

/// Cairo sends each frame to the X server through a pool of memory that the two share, whose pages stay resident once
/// written: some 4 MB for an image of the whole window, and twice that after a resize. A window that has been still for
/// a while lets that memory go, and its next frame takes it anew. For a window that has been shown.
void release_frame_memory_when_still(GtkWindow* frame);

} // namespace tarn::platform
