#pragma once

#include "platform/linux/window/origin.hpp"
#include "platform/window.hpp"

#include <webkit2/webkit2.h>

namespace tarn::platform {

/// Takes the browser out of the view: no frame leaves `origin`, whether by a link, a script or a dropped file; requests
/// for a new window go to `on_new_window`; and the context menu only edits and copies text.
void confine_view(WebKitWebView* view, const Origin& origin, decltype(WindowHandlers::on_new_window) on_new_window);

} // namespace tarn::platform
