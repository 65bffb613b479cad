#include "shell/closing.hpp"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace tarn::shell {

int finish_queued_work(Dispatcher& dispatcher, std::chrono::milliseconds store_patience) {
    // A save that has its lock at the last moment still writes, syncs and renames.
    constexpr std::chrono::seconds file_work{1};
    const auto lost = dispatcher.close(store_patience + file_work);
    for (const auto& line : lost)
        std::fputs(fmt::format("Unfinished at exit: {}\n", line).c_str(), stderr);
    std::fflush(stderr);
    return lost.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace tarn::shell
