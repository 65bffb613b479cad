// Makes every name lookup fail as it does when the name server drops the queries: after the resolver's time-out, here
// 5 s. Nothing is asked of any name server. Preload it:
//
//     LD_PRELOAD=build/release/libtarn-unanswered-lookups.so build/release/tarn-headless

#include <netdb.h>

#include <chrono>
#include <thread>

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int getaddrinfo(const char* /*name*/, const char* /*service*/, const addrinfo* /*hints*/,
                           addrinfo** /*found*/) {
    std::this_thread::sleep_for(std::chrono::seconds(5));
    return EAI_AGAIN;
}
