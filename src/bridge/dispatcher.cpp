#include "bridge/dispatcher.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>

namespace tarn {
namespace {

/// The answer for the exception that is being handled. What a library throws ends the call too, never the program.
Answer current_failure() {
    try {
        throw;
    } catch (const Failure& failure) {
        return {Answer::Kind::failure, failure.text()};
    } catch (const std::exception& error) {
        return {Answer::Kind::failure, error.what()};
    }
}

Answer run_local(const Command::LocalBody& body, CallNumber number, const Services& services, const Invoke& invoke) {
    try {
        return {Answer::Kind::result, body({number, services, Arguments(invoke)})};
    } catch (const std::exception&) {
        return current_failure();
    }
}

Task<void> run_on_pool(const Command::ServerBody& body, CallNumber number, const Services& services, Invoke invoke) {
    Answer answer{Answer::Kind::result};
    try {
        auto task = body({number, services, Arguments(invoke)});
        answer.text = co_await std::move(task);
    } catch (const std::exception&) {
        answer = current_failure();
    }
    invoke.respond(std::move(answer));
}

} // namespace

Dispatcher::Dispatcher(Commands commands) : commands_(std::move(commands)), pool_(services_.manage<TaskPool>()) {}

Dispatcher::~Dispatcher() {
    pool_.stop();
}

void Dispatcher::dispatch_command(Invoke invoke) {
    const auto found = commands_.table().find(invoke.command);
    if (found == commands_.table().end()) {
        invoke.respond({Answer::Kind::failure, fmt::format("Command {} not found", invoke.command)});
        return;
    }
    const CallNumber number{++calls_};
    const auto& body = found->second.body;
    if (const auto* local = std::get_if<Command::LocalBody>(&body)) {
        invoke.respond(run_local(*local, number, services_, invoke));
        return;
    }
    if (const auto* queued = std::get_if<Command::QueuedBody>(&body)) {
        // One strand, posted to from this thread alone, runs the queued commands one by one in the order of the calls.
        if (!queue_)
            queue_ = pool_.make_strand();
        boost::asio::post(*queue_, [&local = queued->run, number, &services = services_, invoke = std::move(invoke)] {
            invoke.respond(run_local(local, number, services, invoke));
        });
        return;
    }
    auto task = run_on_pool(std::get<Command::ServerBody>(body), number, services_, std::move(invoke));
    boost::asio::co_spawn(pool_.make_strand(), std::move(task), boost::asio::detached);
}

} // namespace tarn
