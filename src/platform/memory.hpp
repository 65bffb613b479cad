#pragma once

namespace tarn::platform {

/// Lets all threads share one heap, which keeps a bounded amount of freed memory for the next large answer. Getting
/// fresh pages from the system can cost more than reading and rewriting that answer.
void reuse_freed_memory();

} // namespace tarn::platform
