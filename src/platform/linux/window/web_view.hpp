#pragma once

#include "platform/linux/glib.hpp"
#include "platform/window.hpp"

#include <webkit2/webkit2.h>

namespace tarn::platform {

/// A web view that has begun to load the program's page, with its bridge in place.
Owned<WebKitWebView> create_web_view(const WindowOptions& options, const WindowHandlers& handlers);

} // namespace tarn::platform
