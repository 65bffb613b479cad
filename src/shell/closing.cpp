#include "shell/closing.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace tarn::shell {

int finish_queued_work(Dispatcher& dispatcher, std::chrono::milliseconds store_patience, const LateWork& late_work) {
    // A save that has its lock at the last moment still writes, syncs and renames.
    constexpr std::chrono::seconds file_work{1};
    const auto deadline = std::chrono::steady_clock::now() + store_patience + file_work;
    auto lost = dispatcher.close(store_patience + file_work);
    std::ranges::move(late_work(deadline), std::back_inserter(lost));
    for (const auto& line : lost)
        std::fputs(fmt::format("Unfinished at exit: {}\n", line).c_str(), stderr);
    std::fflush(stderr);
    return lost.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace tarn::shell
