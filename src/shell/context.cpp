/*
 * Builds the context on a separate thread and brings the result, or the fact that there is none,
 * back to the caller.
 */
#include "shell/context.hpp"

#include "base/failure.hpp"
#include "platform/thread.hpp"
#include "shell/fatal_report.hpp"

#include <optional>

namespace tarn::shell {

Context build_on_context_thread(const std::function<Context()>& build) {
    constexpr const char* thread_name = "context";
    constexpr std::size_t stack_bytes = std::size_t{8} * 1024 * 1024;

    // Filled only when `build` returns, so an empty value afterwards means that it threw.
    std::optional<Context> context;
    const auto build_or_report = [&] {
        try {
            context = build();
        } catch (const std::exception& error) {
            report_fatal(thread_name, error.what());
        }
    };
    try {
        // The lambda refers to locals of this function, which is sound because the call waits for
        // the thread.
        platform::run_on_thread(thread_name, stack_bytes, build_or_report);
    } catch (const Failure& cause) {
        fail("unable to create thread with 8MiB stack: {}", cause.text());
    }
    if (!context)
        fail("the generated application context failed during creation");
    return std::move(*context);
}

} // namespace tarn::shell
