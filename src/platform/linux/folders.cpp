#include "platform/folders.hpp"

#include "base/failure.hpp"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>

namespace tarn::platform {
namespace {

// The XDG base directory rules treat an empty or relative value as one that is not set.
std::optional<std::filesystem::path> if_absolute(const char* path) {
    if (path == nullptr || *path != '/')
        return std::nullopt;
    return path;
}

std::filesystem::path home_folder() {
    if (auto home = if_absolute(std::getenv("HOME")))
        return *home;

    passwd account{};
    passwd* found = nullptr;
    std::array<char, 16384> texts{};
    getpwuid_r(getuid(), &account, texts.data(), texts.size(), &found);
    if (auto home = if_absolute(found != nullptr ? found->pw_dir : nullptr))
        return *home;
    fail("unknown path");
}

} // namespace

std::filesystem::path user_data_folder() {
    if (auto folder = if_absolute(std::getenv("XDG_DATA_HOME")))
        return *folder;
    return home_folder() / ".local" / "share";
}

} // namespace tarn::platform
