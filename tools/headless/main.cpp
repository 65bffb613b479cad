// The client's commands without a window, for tests and benchmarks. Each line is one JSON object:
//
//     in    {"id":1,"command":"read_local_text_file","args":{"path":"a.txt"}}
//     out   {"id":1,"result":"..."}  or  {"id":1,"error":"..."}
//     out   {"event":"tarn-server-event","payload":...}
//
// Every app event is written, whether or not it was listened to. What needs the window fails.
// Calls may overlap. A line that is no call is answered with the id null. At the end of its input the program answers
// the calls under way and exits with 0. On SIGTERM, SIGINT or SIGHUP it ends as the window does: once the store's
// queued changes and the file commands called are done, naming on the standard error stream each one that is lost, and
// then with exit code 1.
//
// TARN_TIMINGS, a JSON object such as {"firstRetry":5}, replaces some of the waits by so many milliseconds: those of
// the probes and the live stream, the wait for another process to finish with profiles.json ("storeLock"), and the wait
// for the keyring ("keyring").

#include "output.hpp"

#include "access/timings.hpp"
#include "app/application.hpp"
#include "base/text.hpp"
#include "platform/stop_request.hpp"
#include "shell/closing.hpp"
#include "shell/framework.hpp"
#include "store/store.hpp"

#include <cstdlib>
#include <functional>
#include <iostream>

namespace tarn::headless {
namespace {

struct Request {
    json::Value id;
    std::string command;
    /// Left for the dispatcher to read, so that a fault in them is answered as it is in the window.
    json::Defaulted<json::Raw> args{{"{}"}};
};
TARN_RECORD(Request, id, command, args)

struct TimingChanges {
    std::optional<std::uint64_t> request;
    std::optional<std::uint64_t> websocketConnect;
    std::optional<std::uint64_t> websocketProbe;
    std::optional<std::uint64_t> websocketUnacknowledged;
    std::optional<std::uint64_t> firstRetry;
    std::optional<std::uint64_t> longestRetry;
    std::optional<std::uint64_t> storeLock;
    std::optional<std::uint64_t> keyring;
};
TARN_RECORD(TimingChanges, request, websocketConnect, websocketProbe, websocketUnacknowledged, firstRetry, longestRetry,
            storeLock, keyring)

void change_timings(Services& services, std::string_view text) {
    const auto changes = json::decode_record_text<TimingChanges>(text);
    const auto change = [](net::Timeout& timing, std::optional<std::uint64_t> milliseconds) {
        timing = net::Timeout(milliseconds.value_or(timing.count()));
    };
    auto& timings = services.get<Timings>();
    change(timings.request, changes.request);
    change(timings.websocket_connect, changes.websocketConnect);
    change(timings.websocket_probe, changes.websocketProbe);
    change(timings.websocket_unacknowledged, changes.websocketUnacknowledged);
    change(timings.first_retry, changes.firstRetry);
    change(timings.longest_retry, changes.longestRetry);
    if (changes.storeLock)
        services.get<Store>().set_lock_patience(std::chrono::milliseconds(*changes.storeLock));
    if (changes.keyring)
        services.get<Store>().set_keyring_patience(std::chrono::milliseconds(*changes.keyring));
}

void handle_line(std::string_view line, shell::Framework& framework, Output& output) {
    Request request;
    try {
        request = json::decode_record_text<Request>(line);
    } catch (const Failure& failure) {
        output.expect_answer(nullptr)({Answer::Kind::failure, failure.text()});
        return;
    }
    framework.call({.command = std::move(request.command),
                    .arguments = std::move(request.args.value.text),
                    .respond = output.expect_answer(std::move(request.id))});
}

void serve() {
    Output output;
    const auto application = create_application(output);
    if (const char* changes = std::getenv("TARN_TIMINGS"))
        change_timings(application->services(), changes);
    shell::Framework framework(shell::read_configuration(), *application);
    platform::on_stop_request([&application] {
        auto& store = application->services().get<Store>();
        const auto late_saves = std::bind_front(&Store::finish_late_saves, &store);
        std::quick_exit(shell::finish_queued_work(*application, store.lock_patience(), late_saves));
    });
    for (std::string line; std::getline(std::cin, line);) {
        if (!is_blank(line))
            handle_line(line, framework, output);
    }
    output.wait_for_answers();
}

} // namespace
} // namespace tarn::headless

int main() {
    std::ios::sync_with_stdio(false);
    // Reading would otherwise flush standard output, behind the back of the lock that guards it.
    std::cin.tie(nullptr);
    tarn::headless::serve();
}
