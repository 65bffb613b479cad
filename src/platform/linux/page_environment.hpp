#pragma once

#include <gio/gio.h>

namespace tarn::platform {

/// Has the page's processes run their script in the interpreter alone, and collect its garbage with one marking thread.
/// Changes the environment, so it comes before any thread is started.
void set_page_engine_settings();

/// Keeps what `set_page_engine_settings` set from a program that is opened for the user, which is none of the page's.
void keep_page_environment_from(GAppLaunchContext* context);

} // namespace tarn::platform
