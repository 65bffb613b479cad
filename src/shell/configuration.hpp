#pragma once

#include "shell/permissions.hpp"

#include <cstdint>
#include <string>

namespace tarn::shell {

/// config/window.json. The sizes are those of the content area, in logical pixels.
struct WindowSettings {
    std::string label;
    std::string title;
    std::uint16_t width;
    std::uint16_t height;
    std::uint16_t minWidth;
    std::uint16_t minHeight;
    std::string background;
    std::string developmentOrigin;
};
TARN_RECORD(WindowSettings, label, title, width, height, minWidth, minHeight, background, developmentOrigin)

struct Configuration {
    WindowSettings window;
    PermissionSet permissions;
};

/// Reads the copy of config/ that the build put into the program. Nothing is read from outside it.
Configuration read_configuration();

} // namespace tarn::shell
