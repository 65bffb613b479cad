#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <source_location>
#include <string_view>

namespace tarn::shell {

/// Besides the work that an exit cut short, the only thing that the program writes to the standard error stream: why
/// it cannot start.
inline void report_fatal(std::string_view thread, std::string_view message,
                         std::source_location where = std::source_location::current()) {
    // The folder of the build machine means nothing to the reader.
    const std::string_view path = where.file_name();
    const auto name = path.substr(path.rfind('/') + 1);
    std::fputs(fmt::format("thread '{}' failed at {}:{}: {}\n", thread, name, where.line(), message).c_str(), stderr);
}

} // namespace tarn::shell
