#pragma once

#include "platform/linux/glib.hpp"
#include "platform/linux/window/page_bridge.hpp"
#include "platform/window.hpp"

#include <webkit2/webkit2.h>

#include <memory>

namespace tarn::platform {

struct WebPage {
    Owned<WebKitWebView> view;
    std::shared_ptr<PageBridge> bridge;
};

/// A web view that has begun to load the program's page, with its bridge in place.
WebPage create_web_view(const WindowOptions& options, const WindowHandlers& handlers);

} // namespace tarn::platform
