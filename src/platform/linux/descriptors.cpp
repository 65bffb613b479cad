#include "platform/descriptors.hpp"

#include <sys/resource.h>

#include <limits>

namespace tarn::platform {

std::size_t open_as_many_files_as_allowed() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return std::numeric_limits<std::size_t>::max();
    const auto soft = limit.rlim_cur;
    // Nothing here uses `select`, which cannot wait for a descriptor past 1023.
    limit.rlim_cur = limit.rlim_max;
    // A process may always raise its soft limit up to its hard one, and should it still fail, the soft limit stands.
    const auto allowed = soft == limit.rlim_max || ::setrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_max : soft;
    return allowed == RLIM_INFINITY ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(allowed);
}

} // namespace tarn::platform
