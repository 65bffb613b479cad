#include "platform/linux/page_environment.hpp"

#include <array>

namespace tarn::platform {
namespace {

struct EngineSetting {
    const char* name;
    const char* value;
    /// Written once, before any thread starts.
    bool set_here = false;
};

// The page is an interface that waits on its user, and its heavy work is done on the native side: the script
// interpreter runs it fast enough. The page's process then keeps no compiled code and none of the compilers' memory,
// about 20 MB, and holds no memory that is both writable and executable. Its heap is a few megabytes, which one thread
// marks in a moment: the collector's helpers, one for each processor, would each keep a stack and buffers of their own.
std::array settings{
    EngineSetting{.name = "JSC_useJIT", .value = "false"},
    EngineSetting{.name = "JSC_numberOfGCMarkers", .value = "1"},
};

} // namespace

void set_page_engine_settings() {
    // A value set already is kept.
    for (auto& setting : settings) {
        if (g_getenv(setting.name) != nullptr)
            continue;
        g_setenv(setting.name, setting.value, TRUE);
        setting.set_here = true;
    }
}

void keep_page_environment_from(GAppLaunchContext* context) {
    for (const auto& setting : settings)
        if (setting.set_here)
            g_app_launch_context_unsetenv(context, setting.name);
}

} // namespace tarn::platform
