#include "platform/linux/page_environment.hpp"

namespace tarn::platform {
namespace {

constexpr const char* interpreter_only = "JSC_useJIT";

/// Written once, before any thread starts.
bool set_here = false;

} // namespace

void interpret_page_scripts() {
    // The page is an interface that waits on its user, and its heavy work is done on the native side: the script
    // interpreter runs it fast enough. The page's process then keeps no compiled code and none of the compilers'
    // memory, about 20 MB, and holds no memory that is both writable and executable. A value set already is kept.
    if (g_getenv(interpreter_only) != nullptr)
        return;
    g_setenv(interpreter_only, "false", TRUE);
    set_here = true;
}

void keep_page_environment_from(GAppLaunchContext* context) {
    if (set_here)
        g_app_launch_context_unsetenv(context, interpreter_only);
}

} // namespace tarn::platform
