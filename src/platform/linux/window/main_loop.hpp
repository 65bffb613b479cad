#pragma once

#include <chrono>
#include <functional>

namespace tarn::platform {

/// Has the main thread run `work` from its event loop, after everything posted before it. For any thread.
void post_to_main_thread(std::function<void()> work);

/// The same, once `delay` has passed.
void post_to_main_thread(std::chrono::milliseconds delay, std::function<void()> work);

} // namespace tarn::platform
