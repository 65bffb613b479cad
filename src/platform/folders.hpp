#pragma once

#include <filesystem>

namespace tarn::platform {

/// The folder under which the user's applications keep their data. It need not exist yet.
std::filesystem::path user_data_folder();

} // namespace tarn::platform
