#pragma once

#include <cstddef>
#include <functional>

namespace tarn::platform {

/// Runs `body`, which must not throw, on a new thread and waits for its end. Unlike `std::thread` it can choose the
/// size of the stack. Fails with the system's text when the thread cannot be started.
void run_on_thread(const char* name, std::size_t stack_bytes, std::function<void()> body);

} // namespace tarn::platform
