#include "platform/linux/window/main_loop.hpp"

#include <glib.h>

#include <utility>

namespace tarn::platform {

void post_to_main_thread(std::function<void()> work) {
    using Work = std::function<void()>;
    const auto run = [](gpointer posted) -> gboolean {
        (*static_cast<Work*>(posted))();
        return G_SOURCE_REMOVE;
    };
    const auto release = [](gpointer posted) { delete static_cast<Work*>(posted); };
    g_idle_add_full(G_PRIORITY_DEFAULT, run, new Work(std::move(work)), release);
}

} // namespace tarn::platform
