#include "platform/stop_request.hpp"

#include "base/failure.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>

namespace tarn::platform {
namespace {

/// Written by the signal handler, which may do little else, and read by the thread that stops the program.
std::array<int, 2> wake_up{-1, -1};
std::atomic<bool> requested{false};

void on_signal(int number) {
    if (!requested.exchange(true)) {
        const char byte = 0;
        // A byte already in the pipe wakes the thread all the same.
        [[maybe_unused]] const auto written = ::write(wake_up[1], &byte, 1);
        return;
    }
    // A hang-up often comes with a terminal's close, and is no one's second request.
    if (number == SIGHUP)
        return;
    // Delivered once this handler returns, with the system's own action.
    ::signal(number, SIG_DFL);
    ::raise(number);
}

[[noreturn]] void fail_with_errno() {
    throw Failure(describe_os_error({errno, std::generic_category()}));
}

} // namespace

void on_stop_request(std::function<void()> stop) {
    if (::pipe2(wake_up.data(), O_CLOEXEC) < 0)
        fail_with_errno();
    // Detached: it waits for as long as the program runs, and ends with it.
    std::thread([stop = std::move(stop)] {
        char byte = 0;
        while (::read(wake_up[0], &byte, 1) < 0 && errno == EINTR) {
        }
        stop();
    }).detach();

    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    // A read of the standard input, say, goes on as if nothing had happened.
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        if (::sigaction(number, &action, nullptr) < 0)
            fail_with_errno();
    }
}

} // namespace tarn::platform
