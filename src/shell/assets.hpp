#pragma once

#include "platform/window.hpp"
#include "shell/packaged_files.hpp"

#include <optional>

namespace tarn::shell {

/// Answers a request to the program's own origin. A path that names no file gets the entry page, so there is
/// no answer only when that is missing too.
std::optional<platform::Resource> find_asset(std::span<const PackagedFile> files, std::string_view path);

} // namespace tarn::shell
