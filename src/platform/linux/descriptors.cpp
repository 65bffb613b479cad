#include "platform/descriptors.hpp"

#include <sys/resource.h>

namespace tarn::platform {

void open_as_many_files_as_allowed() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max)
        return;
    // Nothing here uses `select`, which cannot wait for a descriptor past 1023.
    limit.rlim_cur = limit.rlim_max;
    // A process may always raise its soft limit up to its hard one, and should it still fail, the soft limit stands.
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace tarn::platform
