/*
 * Runs a callable to its end on a new, named POSIX thread with a stack of the requested size,
 * while the calling thread waits.
 */
#include "platform/thread.hpp"

#include "base/failure.hpp"

#include <pthread.h>

#include <memory>

namespace tarn::platform {
namespace {

void check(int error) {
    if (error != 0)
        throw Failure(describe_os_error({error, std::system_category()}));
}

void* run_body(void* body) {
    (*static_cast<std::function<void()>*>(body))();
    return nullptr;
}

} // namespace

void run_on_thread(const char* name, std::size_t stack_bytes, std::function<void()> body) {
    pthread_attr_t attributes;
    check(pthread_attr_init(&attributes));
    const std::unique_ptr<pthread_attr_t, int (*)(pthread_attr_t*)> owner(&attributes, pthread_attr_destroy);
    check(pthread_attr_setstacksize(&attributes, stack_bytes));

    pthread_t thread{};
    // The thread borrows `body` from this frame instead of copying it; the join below keeps it
    // alive until the thread is done.
    check(pthread_create(&thread, &attributes, run_body, &body));
    pthread_setname_np(thread, name);
    pthread_join(thread, nullptr);
}

} // namespace tarn::platform
