// The client's commands without a window, for tests and benchmarks. Each line is one JSON object:
//
//     in    {"id":1,"command":"read_local_text_file","args":{"path":"a.txt"}}
//     out   {"id":1,"result":"..."}  or  {"id":1,"error":"..."}
//     out   {"event":"tarn-server-event","payload":...}
//
// Calls may overlap. A line that is no call is answered with the id null. At the end of its input the program answers
// the calls under way and exits with 0.

#include "output.hpp"

#include "app/application.hpp"
#include "base/text.hpp"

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

void handle_line(std::string_view line, Dispatcher& dispatcher, Output& output) {
    Request request;
    try {
        request = json::decode_record_text<Request>(line);
    } catch (const Failure& failure) {
        output.expect_answer(nullptr)({Answer::Kind::failure, failure.text()});
        return;
    }
    dispatcher.dispatch_command({.command = std::move(request.command),
                                 .arguments = std::move(request.args.value.text),
                                 .respond = output.expect_answer(std::move(request.id))});
}

void serve() {
    Output output;
    const auto application = create_application(output);
    for (std::string line; std::getline(std::cin, line);) {
        if (!is_blank(line))
            handle_line(line, *application, output);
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
