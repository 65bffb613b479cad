/*
 * Drives a dispatcher through its public calls, with small commands that record in a shared
 * journal what they did and on which thread. A test sends a command by name with JSON arguments
 * and gets a future for the answer's text, in which a failure is marked by "rejected: ". Promises
 * in the journal let a test hold a command at a known point, and then look at the order of the
 * calls, at closing or at destruction. A test that uses the gate must set it before it starts the
 * commands that wait on it.
 */
#include "bridge/dispatcher.hpp"
#include "support/patience.hpp"

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <numeric>
#include <thread>

namespace tarn {
namespace {

using testing::get_within;
using testing::wait_within;

// The order of the fields matters to the tests, since a record may also come as an array: ["a",1]
// gives the id "a" and the port 1.
struct Profile {
    std::string id;
    std::optional<std::uint16_t> port;
};
TARN_RECORD(Profile, id, port)

/// A service that tells the test what the commands did.
struct Journal {
    // Raised by a greeting, and also when a task that waits for ever is dropped. It stays at zero
    // if bad arguments kept a command from running.
    int runs = 0;
    std::thread::id thread;
    // Can be set only once, so a test may run just one command that waits for ever.
    std::promise<void> waiting;
    /// Holds the first queued command until it is ready.
    std::shared_future<void> gate;
    // Held by the queued commands while they write the turns, the callers and the thread, since
    // one part of them runs on the calling thread and another on the pool.
    std::mutex mutex;
    std::vector<int> turns;
    std::vector<std::thread::id> callers;
    /// Set by the first file command that is held, once it runs.
    std::promise<void> file_held;
    // Has no lock of its own: the test reads it only after the close has returned.
    std::vector<std::string> files_written;
};

// No test registers this as a service, so a command that asks for it has to be rejected.
struct Unprovided {};

std::string greet(Journal& journal, const Profile& profile, const std::string& greeting,
                  const std::optional<std::string>& ending) {
    ++journal.runs;
    journal.thread = std::this_thread::get_id();
    return greeting + profile.id + ending.value_or("");
}

// Even a duration of zero suspends the task and resumes it through its executor, so whatever
// follows the wait is run by the pool.
Task<void> sleep_for(std::chrono::steady_clock::duration duration) {
    boost::asio::steady_timer timer(co_await boost::asio::this_coro::executor, duration);
    co_await timer.async_wait(boost::asio::use_awaitable);
}

// The greeting is a reference that is read after the suspension, so this also needs the arguments
// to be kept for as long as the task lives.
Task<std::string> greet_later(Journal& journal, Profile profile, const std::string& greeting,
                              std::optional<std::string> ending) {
    co_await sleep_for({});
    co_return greet(journal, profile, greeting, ending);
}

Task<void> wait_for_ever(Journal& journal) {
    // Runs when the task is dropped, and needs the service to be still there.
    const std::shared_ptr<Journal> on_drop(&journal, [](Journal* dropped) { ++dropped->runs; });
    // Comes after the drop guard is in place, so a test that has seen this signal can count on the
    // guard.
    journal.waiting.set_value();
    co_await sleep_for(std::chrono::hours(24));
}

// The text is taken by value, so that it lives in the coroutine's frame across the wait.
Task<void> refuse(std::string text) {
    co_await sleep_for({});
    throw Failure(text);
}

// Only number 0 waits for the gate, and it blocks its pool thread instead of suspending. The lock
// is taken after that wait, so a held command doesn't keep others from taking their turns.
Task<int> run_turn(Journal& journal, int number) {
    co_await sleep_for({});
    // Were it run on the calling thread, the gate would never open: the call fails after a while, and says so.
    if (number == 0)
        wait_within(journal.gate, "the test to let the first queued command go");
    const std::scoped_lock lock(journal.mutex);
    journal.thread = std::this_thread::get_id();
    co_return number;
}

/// Takes its turn at the call, and runs it later.
Task<int> take_turn(Journal& journal, int number) {
    const std::scoped_lock lock(journal.mutex);
    journal.turns.push_back(number);
    journal.callers.push_back(std::this_thread::get_id());
    // This is a plain function and not a coroutine, so the lines above run during the call itself.
    // The lock is released on return, before the task needs it.
    return run_turn(journal, number);
}

// The gate lets a test choose when the failure comes, such as after a close has begun.
Task<void> fail_later(Journal& journal, std::string text) {
    co_await sleep_for({});
    wait_within(journal.gate, "the test to let the failure go");
    throw Failure(text);
}

/// Stands for a write to a file that the user chose on a slow disk: held until the gate opens.
void write_slowly(Journal& journal, const std::string& path, const std::string& /*text*/) {
    journal.file_held.set_value();
    wait_within(journal.gate, "the test to let the file command go");
    journal.files_written.push_back(path);
}

void write_at_once(Journal& journal, const std::string& path, const std::string& /*text*/) {
    journal.files_written.push_back(path);
}

Task<std::uint64_t> number_later(CallNumber number) {
    co_return static_cast<std::uint64_t>(number);
}

// Keys are given only for the parameters that come from the page. The journal and the call number
// are filled in by the dispatcher and have none. The task that waits for ever is registered twice,
// as a server command and as a queued one.
Commands test_commands() {
    Commands commands;
    commands.local("greet", greet, "profile", "greeting", "ending");
    commands.server("greet_later", greet_later, "profile", "greeting", "ending");
    commands.server("wait_for_ever", wait_for_ever);
    commands.server("refuse", refuse, "text");
    commands.server("number_later", number_later);
    commands.queued("take_turn", take_turn, "number");
    commands.queued("fail_later", fail_later, "text");
    commands.queued("queued_for_ever", wait_for_ever);
    commands.file("write_slowly", write_slowly, "path", "text");
    commands.file("write_at_once", write_at_once, "path", "text");
    // The unary plus turns the lambda into a function pointer, the same kind of argument as the
    // named functions above.
    commands.local(
        "nothing", +[] {});
    commands.local(
        "echo", +[](json::Value value) { return value; }, "value");
    commands.local(
        "throw_foreign", +[] { throw std::runtime_error("from a library"); });
    commands.local(
        "unprovided", +[](Unprovided& /*service*/) {});
    return commands;
}

/// Arrays that nest this deep.
std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

class DispatcherTest : public ::testing::Test {
protected:
    /// The result's JSON, or "rejected: " and the failure's text.
    std::future<std::string> start(std::string command, std::optional<std::string> arguments = "{}") {
        // The promise is owned by the callback alone once this returns. If the dispatcher drops
        // the callback unanswered, the future ends with a broken promise instead of waiting for
        // ever.
        auto answered = std::make_shared<std::promise<std::string>>();
        dispatcher->dispatch_command({std::move(command), std::move(arguments), [answered](const Answer& answer) {
                                          const bool failed = answer.kind == Answer::Kind::failure;
                                          answered->set_value((failed ? "rejected: " : "") + answer.text);
                                      }});
        return answered->get_future();
    }

    // Blocks the test's thread until the answer is there, with a limit on the wait, so a lost
    // answer fails the test rather than hanging it.
    std::string call(const std::string& command, std::optional<std::string> arguments = "{}") {
        auto answer = start(command, std::move(arguments));
        return get_within(answer, "the answer to " + command);
    }

    // Optional so that a test can destroy the dispatcher early. The journal below belongs to its
    // services: it must be declared after it, and not be used once the dispatcher is gone.
    std::optional<Dispatcher> dispatcher{test_commands()};
    Journal& journal = dispatcher->services().manage<Journal>();
};

TEST_F(DispatcherTest, RunsLocalCommandsOnTheCallingThreadAndServerCommandsOnThePool) {
    // The unknown member "extra" is passed over, and a null ending counts as none.
    const auto* arguments = R"({"greeting":"Hello ","extra":[1],"profile":{"id":"a"},"ending":null})";
    EXPECT_EQ(call("greet", arguments), R"("Hello a")");
    EXPECT_EQ(journal.thread, std::this_thread::get_id());
    EXPECT_EQ(call("greet_later", arguments), R"("Hello a")");
    EXPECT_NE(journal.thread, std::this_thread::get_id());
}

TEST_F(DispatcherTest, StartsQueuedCommandsOnTheCallingThreadInTheOrderOfTheCallsAndRunsThemOnThePool) {
    std::promise<void> ready;
    journal.gate = ready.get_future().share();
    std::vector<int> numbers(8);
    std::iota(numbers.begin(), numbers.end(), 0);
    std::vector<std::future<std::string>> answers;
    for (const auto number : numbers)
        answers.push_back(start("take_turn", fmt::format(R"({{"number":{}}})", number)));

    // All have taken their turns, though the first has not been let go: the calling thread does not wait.
    EXPECT_EQ(call("nothing"), "null");
    EXPECT_EQ(journal.turns, numbers);
    EXPECT_EQ(journal.callers, std::vector(numbers.size(), std::this_thread::get_id()));
    ready.set_value();
    for (int number = 0; auto& answer : answers)
        EXPECT_EQ(get_within(answer, "a queued command's answer"), std::to_string(number++));
    EXPECT_NE(journal.thread, std::this_thread::get_id());
}

TEST_F(DispatcherTest, ClosingWaitsForQueuedCommandsAndNamesWhatWasLost) {
    std::promise<void> ready;
    journal.gate = ready.get_future().share();
    auto failing = start("fail_later", R"({"text":"Not saved.","profileId":"a"})");
    // Only an id is quoted in the report of lost commands. Here that is "b" from the profile,
    // while the secret and the settings' content must stay out of it.
    start("queued_for_ever", R"({"profile":{"id":"b","secret":"x"},"settings":{"id":1}})");
    wait_within(journal.waiting.get_future(), "the queued command that waits for ever to begin");

    // The first fails once the close has begun, and the page can no longer hear of it.
    auto closing = std::async(std::launch::async, [this] { return dispatcher->close(std::chrono::milliseconds(500)); });
    // The first refusal shows that the close has begun; opening the gate sooner could let the
    // failure come before it.
    while (call("nothing") != "rejected: The client is closing.")
        std::this_thread::yield();
    ready.set_value();
    const auto lost = get_within(closing, "the close");
    EXPECT_EQ(get_within(failing, "the failure"), "rejected: Not saved.");
    EXPECT_EQ(lost, (std::vector<std::string>{R"(fail_later profileId "a" text: Not saved.)",
                                              R"(queued_for_ever profile "b" settings: not finished in time)"}));
    EXPECT_EQ(call("nothing"), "rejected: The client is closing.");
    EXPECT_EQ(call("take_turn", R"({"number":1})"), "rejected: The client is closing.");
    // The refused call must not even have taken its turn on the calling thread.
    EXPECT_TRUE(journal.turns.empty());
}

// An export being written at the close must not be left cut short, nor one called after it left unwritten.
TEST_F(DispatcherTest, ClosingWaitsForTheFileCommandsTakenInTheirOrder) {
    std::promise<void> ready;
    journal.gate = ready.get_future().share();
    auto slow = start("write_slowly", R"({"path":"a","text":"x"})");
    // This write would finish at once if it could start, but it has to wait behind the held one.
    // That is why the files come out as "a", then "b".
    auto next = start("write_at_once", R"({"path":"b","text":"y"})");
    wait_within(journal.file_held.get_future(), "the first file command to begin");

    auto closing = std::async(std::launch::async, [this] { return dispatcher->close(testing::patience); });
    while (call("nothing") != "rejected: The client is closing.")
        std::this_thread::yield();
    // Called after the close began, so it is refused, and "c" must not be among the files written.
    EXPECT_EQ(call("write_at_once", R"({"path":"c","text":"z"})"), "rejected: The client is closing.");
    ready.set_value();

    EXPECT_TRUE(get_within(closing, "the close").empty());
    EXPECT_EQ(journal.files_written, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(get_within(slow, "the slow write"), "null");
    EXPECT_EQ(get_within(next, "the next write"), "null");
}

// The path and the text are the page's arguments, named by their keys alone, as those of the queued commands are.
TEST_F(DispatcherTest, ClosingNamesTheFileCommandsThatDidNotFinishInTime) {
    std::promise<void> ready;
    journal.gate = ready.get_future().share();
    start("write_slowly", R"({"path":"/home/a/secret export.json","text":"token"})");
    start("write_at_once", R"({"path":"b","text":"y"})");
    wait_within(journal.file_held.get_future(), "the first file command to begin");

    // The gate stays shut for the whole limit, so the first command is still writing and the
    // second has not begun. Both are reported, in the order of the calls.
    EXPECT_EQ(dispatcher->close(std::chrono::milliseconds(100)),
              (std::vector<std::string>{"write_slowly path text: not finished in time",
                                        "write_at_once path text: not finished in time"}));
    // Lets the held write return, as it still blocks a thread while it waits for the gate.
    ready.set_value();
}

TEST_F(DispatcherTest, ClosingWithNothingQueuedLosesNothing) {
    EXPECT_EQ(call("take_turn", R"({"number":1})"), "1");
    // With nothing left to wait for, the close must return at once: the limit of an hour would
    // otherwise show as a hanging test.
    EXPECT_TRUE(dispatcher->close(std::chrono::hours(1)).empty());
}

// Of two members with one name the last wins, and a record may leave out an optional field. An
// explicit null is a value for the echo, but a missing key is an error.
TEST_F(DispatcherTest, ReadsEachKindOfArgument) {
    EXPECT_EQ(call("greet", R"({"profile":["a",1],"greeting":"","ending":"!"})"), R"("a!")");
    EXPECT_EQ(call("greet", R"({"profile":{"id":1,"id":"last"},"greeting":""})"), R"("last")");
    EXPECT_EQ(call("echo", R"({"value":{"b":1.50,"a":null}})"), R"({"a":null,"b":1.5})");
    EXPECT_EQ(call("echo", R"({"value":null})"), "null");
    EXPECT_EQ(call("echo"),
              "rejected: invalid args `value` for command `echo`: command echo missing required key value");
    EXPECT_EQ(call("nothing", std::nullopt), "null");
    // An argument may nest 127 arrays deep, and 128 are refused in the next test. A member that no
    // parameter names is skipped without such a limit, even at 100,000.
    EXPECT_EQ(call("echo", R"({"value":)" + nested(127) + "}"), nested(127));
    EXPECT_EQ(call("nothing", R"({"unread":)" + nested(100'000) + "}"), "null");
}

// The order of the parameters decides which error is reported, not the order in the JSON. In the
// fourth case the greeting is wrong too and stands first, yet the profile is named. Likewise a far
// too deep ending goes unreported when the greeting before it is bad. Local and server commands
// must give the same texts.
TEST_F(DispatcherTest, ReportsTheFirstBadArgumentAndRunsNothing) {
    struct Case {
        std::optional<std::string> arguments;
        std::string key;
        std::string cause;
    };
    for (const std::string command : {"greet", "greet_later"}) {
        const std::vector<Case> cases{
            {"{}", "profile", "command " + command + " missing required key profile"},
            {"[]", "profile", "command " + command + " missing required key profile"},
            {std::nullopt, "profile",
             "command " + command + " expected a value for key profile but the IPC call used a bytes payload"},
            {R"({"greeting":1,"profile":"a"})", "profile", R"(invalid type: string "a", expected struct Profile)"},
            {R"({"profile":{}})", "profile", "missing field `id`"},
            {R"({"profile":["a",1,2,[3]]})", "profile", "invalid length 4, expected fewer elements in array"},
            {R"({"profile":["a",1],"greeting":null})", "greeting", "invalid type: null, expected a string"},
            {R"({"profile":["a",1],"greeting":"","ending":5})", "ending",
             "invalid type: integer `5`, expected a string"},
            {R"({"profile":)" + nested(128) + "}", "profile", "recursion limit exceeded"},
            {R"({"ending":)" + nested(100'000) + R"(,"profile":["a",1],"greeting":[]})", "greeting",
             "invalid type: sequence, expected a string"},
        };
        for (const auto& [arguments, key, cause] : cases)
            EXPECT_EQ(call(command, arguments),
                      fmt::format("rejected: invalid args `{}` for command `{}`: {}", key, command, cause));
        // Text that is not whole JSON is rejected before any parameter is looked at, so the
        // message names no key.
        EXPECT_EQ(call(command, "{"), "rejected: EOF while parsing an object at line 1 column 1");
    }
    EXPECT_EQ(journal.runs, 0);
}

TEST_F(DispatcherTest, MatchesNamesExactly) {
    for (const std::string name : {"", "nothin", "Nothing", "nothing ", "nothing_more"})
        EXPECT_EQ(call(name), "rejected: Command " + name + " not found");
}

TEST_F(DispatcherTest, TurnsEveryExceptionIntoARejection) {
    using namespace std::string_literals;
    // The suffix makes a string that knows its length; a plain literal would be cut at the null
    // character, which the answer has to keep.
    EXPECT_EQ(call("refuse", R"({"text":"500 a\u0000b"})"), "rejected: 500 a\0b"s);
    EXPECT_EQ(call("throw_foreign"), "rejected: from a library");
    EXPECT_TRUE(call("unprovided").starts_with("rejected: This program has no "));
}

// The tasks may finish in any order on the pool, but each future belongs to one call, so the first
// must get 1 and the last 200.
TEST_F(DispatcherTest, NumbersCallsInTheOrderOfArrival) {
    std::vector<std::future<std::string>> answers(200);
    for (auto& answer : answers)
        answer = start("number_later");
    for (int number = 0; auto& answer : answers)
        EXPECT_EQ(get_within(answer, "a server command's answer"), std::to_string(++number));
}

TEST_F(DispatcherTest, AnswersPastAWaitingCallAndDropsItAtTheEnd) {
    auto unanswered = start("wait_for_ever");
    wait_within(journal.waiting.get_future(), "the command that waits for ever to begin");
    // The waiting call took number 1, so this one gets 2, which also shows that the first does not
    // hold up the others.
    EXPECT_EQ(call("number_later"), "2");

    // Destroying the dispatcher drops the task and its callback. The promise goes with the
    // callback, so the future becomes ready with an error and no answer.
    dispatcher.reset();
    wait_within(unanswered, "the dropped call to be let go");
    EXPECT_THROW(unanswered.get(), std::future_error);
}

} // namespace
} // namespace tarn
