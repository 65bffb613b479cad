#include "platform/memory.hpp"

#include <malloc.h>

namespace tarn::platform {

void reuse_freed_memory() {
    constexpr int megabyte = 1 << 20;
    // With a heap for each worker, every one of them would keep a reserve of its own.
    ::mallopt(M_ARENA_MAX, 1);
    ::mallopt(M_TRIM_THRESHOLD, 32 * megabyte);
    // Larger blocks go back to the system as soon as they are freed.
    ::mallopt(M_MMAP_THRESHOLD, 16 * megabyte);
}

} // namespace tarn::platform
