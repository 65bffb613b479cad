#pragma once

#include "platform/linux/window/origin.hpp"
#include "platform/window.hpp"

#include <webkit2/webkit2.h>

namespace tarn::platform {

/// Gives the pages of `origin` in the view their `__TARN_BRIDGE__`, and hands each of their calls to `on_call`.
void install_page_bridge(WebKitWebView* view, const Origin& origin, decltype(WindowHandlers::on_call) on_call);

} // namespace tarn::platform
