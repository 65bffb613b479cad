#pragma once

#include "platform/linux/window/origin.hpp"
#include "platform/window.hpp"

#include <webkit2/webkit2.h>

namespace tarn::platform {

/// Loads the page anew when the process that runs it has died, which would leave the window empty for good. When it
/// dies again soon after, the user decides between another try and closing, so that a crash never repeats by itself.
void recover_from_crashes(WebKitWebView* view, const Origin& origin,
                          decltype(WindowHandlers::on_page_lost) on_page_lost);

} // namespace tarn::platform
