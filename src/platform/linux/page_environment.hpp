#pragma once

#include <gio/gio.h>

namespace tarn::platform {

/// Has the page's processes run their script in the interpreter alone. Changes the environment, so it comes before any
/// thread is started.
void interpret_page_scripts();

/// Keeps what `interpret_page_scripts` set from a program that is opened for the user, which is none of the page's.
void keep_page_environment_from(GAppLaunchContext* context);

} // namespace tarn::platform
