/*
 * Widens the main window by one pixel shortly after setup and then restores its size, on a
 * detached thread so that the caller does not wait.
 */
#include "shell/main_window_hook.hpp"

#include "base/failure.hpp"

#include <chrono>
#include <thread>

namespace tarn::shell {

using namespace std::chrono_literals;

void setup_main_window(std::shared_ptr<platform::Window> window) {
    try {
        // The thread holds its own share of the window, which keeps the object alive until the
        // nudge ends.
        std::thread([window = std::move(window)] { nudge_main_window_size(*window); }).detach();
    } catch (const std::system_error& error) {
        fail("Failed to setup app: failed to start a thread: {}", describe_os_error(error.code()));
    }
}

void nudge_main_window_size(platform::Window& window) {
    std::this_thread::sleep_for(300ms);
    const auto size = window.inner_size();
    if (!size)
        return;
    // A window of 1280 by 720 becomes 1281 by 720, then goes back after 50 ms.
    window.request_inner_size({size->width + 1, size->height});
    std::this_thread::sleep_for(50ms);
    window.request_inner_size(*size);
}

} // namespace tarn::shell
