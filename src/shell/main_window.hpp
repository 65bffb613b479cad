#pragma once

#include "base/failure.hpp"
#include "platform/window.hpp"

#include <memory>

namespace tarn::shell {

/// The service through which commands reach the window. It is set before the first call; a host without a window
/// leaves it empty.
class MainWindow {
public:
    void set(std::shared_ptr<platform::Window> window) { window_ = std::move(window); }

    [[nodiscard]] platform::Window& get() const {
        if (!window_)
            fail("Failed to locate the main TARN window.");
        return *window_;
    }

private:
    std::shared_ptr<platform::Window> window_;
};

} // namespace tarn::shell
