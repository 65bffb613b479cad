#include "shell/window_options.hpp"

#include "base/identity.hpp"
#include "shell/assets.hpp"

namespace tarn::shell {

platform::WindowOptions main_window_options(const Context& context) {
    constexpr bool development_build = TARN_DEVELOPMENT_SERVER != 0;
    const auto& window = context.configuration.window;
    return {.program_name = std::string(identity::package_name),
            .title = window.title,
            .size = {window.width, window.height},
            .minimum_size = {window.minWidth, window.minHeight},
            .background = window.background,
            .icon = find_asset(context.files, "/tarn.ico").value_or(platform::Resource{}).content,
            .development_origin = development_build ? std::optional(window.developmentOrigin) : std::nullopt};
}

} // namespace tarn::shell
