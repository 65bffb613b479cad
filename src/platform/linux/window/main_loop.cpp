/*
 * Moves closures onto GLib's main loop: each waits on the heap, runs once, and is deleted by its
 * source's destroy notify.
 */
#include "platform/linux/window/main_loop.hpp"

#include <glib.h>

#include <utility>

namespace tarn::platform {
namespace {

using Work = std::function<void()>;

gboolean run(gpointer posted) {
    (*static_cast<Work*>(posted))();
    return G_SOURCE_REMOVE;
}

void release(gpointer posted) {
    delete static_cast<Work*>(posted);
}

} // namespace

void post_to_main_thread(std::function<void()> work) {
    // The usual priority of idle sources is lower and would let redraws hold the work back.
    g_idle_add_full(G_PRIORITY_DEFAULT, run, new Work(std::move(work)), release);
}

void post_to_main_thread(std::chrono::milliseconds delay, std::function<void()> work) {
    g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(delay.count()), run, new Work(std::move(work)), release);
}

} // namespace tarn::platform
