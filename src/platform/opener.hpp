#pragma once

#include <filesystem>
#include <string_view>

/// The system's open-with-default-application. Neither operation goes through a shell or waits for the application.
namespace tarn::platform {

/// Opens a URL of any scheme, or a path, with whatever the system's default handler makes of it.
void open_with_default_application(std::string_view target);

/// Opens an existing folder, or an existing regular file that is no program, script, launcher or shortcut.
/// Safe for a path that somebody else chose: opening it runs none of their code.
void open_folder_or_document(const std::filesystem::path& path);

} // namespace tarn::platform
