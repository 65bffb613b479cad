/*
 * Checks the TypeScript text that is generated from a table of commands and event payloads. The
 * sample records differ in which way they travel, as arguments from the page, as payloads to it,
 * or both, because that decides which keys may be absent.
 */
#include "typescript.hpp"

#include "support/failure_of.hpp"

#include <gmock/gmock.h>

namespace tarn::typescript {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// Reached from a command's argument and from an event's payload, so its optional note stays a
// required key that may be null.
struct BothWays {
    std::optional<std::string> note;
    json::Omittable<bool> force;
};
TARN_RECORD(BothWays, note, force)

struct Input {
    BothWays shared;
    json::ListOrEmpty<std::optional<double>> list;
    std::optional<json::Value> body;
};
TARN_RECORD(Input, shared, list, body)

struct Payload {
    // The trailing underscore, needed because "operator" is a C++ keyword, is not part of the key
    // in the output.
    json::Defaulted<std::map<std::string, BothWays>> operator_;
};
TARN_RECORD(Payload, operator_)

namespace elsewhere {
struct Input {
    bool flag;
};
TARN_RECORD(Input, flag)
} // namespace elsewhere

void send(Services& /*service*/, const std::optional<std::string>& /*first*/, const Input& /*input*/,
          const std::optional<std::string>& /*last*/) {}

Commands example() {
    Commands commands;
    commands.local("send", send, "first", "input", "last");
    commands.event_payload<Payload>();
    return commands;
}

TEST(TypeScript, MakesKeysOptionalOnlyWhereThePageCanMeetThemAbsent) {
    EXPECT_THAT(records_module(example()), EndsWith(R"(
export interface BothWays {
  note: string | null;
  force?: boolean | null;
}

export interface Input {
  shared: BothWays;
  list?: (number | null)[];
  body?: unknown;
}

export interface Payload {
  operator: Record<string, BothWays>;
}
)"));
}

// The first argument may be null but can't be left out, since a required one follows it.
TEST(TypeScript, HidesServicesAndLetsOnlyTheLastArgumentsBeLeftOut) {
    const auto text = commands_module(example());
    EXPECT_THAT(text, HasSubstr("send: (first: string | null, input: Input, last?: string | null) => Promise<null>;"));
    EXPECT_THAT(text, HasSubstr(R"(send: ["first", "input", "last"],)"));
}

// The namespace doesn't tell the two records apart, so the second Input must be refused.
TEST(TypeScript, RefusesTwoRecordsOfOneName) {
    auto commands = example();
    commands.event_payload<elsewhere::Input>();
    EXPECT_EQ(testing::failure_of([&] { records_module(commands); }), "Two records are named Input.");
}

} // namespace
} // namespace tarn::typescript
