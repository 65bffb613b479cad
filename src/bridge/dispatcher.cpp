#include "bridge/dispatcher.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>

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

/// The command, and which profile it was for by the ids among its arguments: the page's whole arguments may hold what
/// must not be written out.
std::string describe(const Invoke& invoke) {
    std::string description = invoke.command;
    const auto arguments = invoke.arguments ? json::parse_or_null(*invoke.arguments) : json::Value();
    const auto* members = arguments.get_if<json::Object>();
    if (members == nullptr)
        return description;
    for (const auto& [key, value] : *members) {
        const auto* id = key.ends_with("Id") ? &value : value.find("id");
        const auto* text = id == nullptr ? nullptr : id->get_if<std::string>();
        description += text == nullptr ? fmt::format(" {}", key) : fmt::format(" {} {}", key, json::write(*text));
    }
    return description;
}

/// What the page would have heard was lost: a failure, or what a result says that it could not keep, such as a
/// session whose new token could not be saved.
std::optional<std::string> loss_in(const Answer& answer) {
    if (answer.kind == Answer::Kind::failure)
        return answer.text;
    // Only an object says so; a file's content, which may be large, is not read again.
    if (!answer.text.starts_with('{'))
        return std::nullopt;
    const auto result = json::parse_or_null(answer.text);
    const auto* reason = result.find("notKeptReason");
    const auto* text = reason == nullptr ? nullptr : reason->get_if<std::string>();
    return text == nullptr ? std::nullopt : std::optional(*text);
}

} // namespace

Dispatcher::Dispatcher(Commands commands) : commands_(std::move(commands)), pool_(services_.manage<TaskPool>()) {}

Dispatcher::~Dispatcher() {
    files_.stop();
    pool_.stop();
}

void Dispatcher::dispatch_command(Invoke invoke) {
    const auto found = commands_.table().find(invoke.command);
    if (found == commands_.table().end()) {
        invoke.respond({Answer::Kind::failure, fmt::format("Command {} not found", invoke.command)});
        return;
    }
    // Whether it is closing, and a queued command's place among those under way, are settled under one lock, so that
    // a close on another thread either waits for the command or refuses it.
    std::unique_lock lock(mutex_);
    if (closing_) {
        lock.unlock();
        invoke.respond({Answer::Kind::failure, "The client is closing."});
        return;
    }
    const CallNumber number{++calls_};
    const auto& body = found->second.body;
    // A file command is waited for at the close too: the export that it writes would be left cut short.
    if (const auto* on_files = std::get_if<Command::FileBody>(&body)) {
        queued_under_way_.emplace(static_cast<std::uint64_t>(number), describe(invoke));
        lock.unlock();
        files_.post([this, &local = on_files->run, number, invoke = std::move(invoke)] {
            auto answer = run_local(local, number, services_, invoke);
            end_queued(number, answer);
            invoke.respond(std::move(answer));
        });
        return;
    }
    if (const auto* queued = std::get_if<Command::QueuedBody>(&body)) {
        std::optional<Task<std::string>> task;
        try {
            task.emplace(queued->start({number, services_, Arguments(invoke)}));
        } catch (const std::exception&) {
            lock.unlock();
            invoke.respond(current_failure());
            return;
        }
        queued_under_way_.emplace(static_cast<std::uint64_t>(number), describe(invoke));
        lock.unlock();
        auto run = run_queued(std::move(*task), number, std::move(invoke));
        boost::asio::co_spawn(pool_.make_strand(), std::move(run), boost::asio::detached);
        return;
    }
    lock.unlock();
    if (const auto* local = std::get_if<Command::LocalBody>(&body)) {
        invoke.respond(run_local(*local, number, services_, invoke));
        return;
    }
    auto task = run_on_pool(std::get<Command::ServerBody>(body), number, services_, std::move(invoke));
    boost::asio::co_spawn(pool_.make_strand(), std::move(task), boost::asio::detached);
}

std::vector<std::string> Dispatcher::close(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    closing_ = true;
    queued_ended_.wait_for(lock, patience, [this] { return queued_under_way_.empty(); });
    auto lost = std::move(failed_while_closing_);
    for (const auto& [number, description] : queued_under_way_)
        lost.push_back(fmt::format("{}: not finished in time", description));
    return lost;
}

Task<void> Dispatcher::run_queued(Task<std::string> task, CallNumber number, Invoke invoke) {
    Answer answer{Answer::Kind::result};
    try {
        answer.text = co_await std::move(task);
    } catch (const std::exception&) {
        answer = current_failure();
    }
    end_queued(number, answer);
    invoke.respond(std::move(answer));
}

void Dispatcher::end_queued(CallNumber number, const Answer& answer) {
    {
        const std::scoped_lock lock(mutex_);
        auto ended = queued_under_way_.extract(static_cast<std::uint64_t>(number));
        const auto loss = closing_ ? loss_in(answer) : std::nullopt;
        if (loss)
            failed_while_closing_.push_back(fmt::format("{}: {}", ended.mapped(), *loss));
    }
    queued_ended_.notify_all();
}

} // namespace tarn
