#pragma once

#include "shell/configuration.hpp"
#include "shell/packaged_files.hpp"

#include <functional>

namespace tarn::shell {

/// Everything that the build fixed.
struct Context {
    Configuration configuration;
    std::span<const PackagedFile> files;
};

/// Runs `build` on a thread of its own with a stack of 8 MiB, and waits for it. When `build` throws, that thread writes
/// its report to the standard error stream and this function fails.
Context build_on_context_thread(const std::function<Context()>& build);

} // namespace tarn::shell
