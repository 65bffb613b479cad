#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarn::platform {

struct FileFilter {
    std::string name;
    /// Without the dot.
    std::vector<std::string> extensions;
};

enum class Pick { file_to_open, file_to_save, folder };

struct PickRequest {
    Pick what;
    std::string title;
    /// Where the picker starts: a folder, a file in one, or for saving a bare file name. It need not exist.
    std::string default_path;
    std::vector<FileFilter> filters;
};

enum class MessageButtons { ok, ok_cancel };

/// Gets the chosen path, or nothing when the user cancelled.
using OnPicked = std::function<void(std::optional<std::string> path)>;

/// Closing the box counts as not accepting.
using OnAnswered = std::function<void(bool accepted)>;

} // namespace tarn::platform
