#include "bridge/arguments.hpp"

namespace tarn {
namespace {

/// Each member is read by itself, so that one that nests too deep is refused as that argument, like any other fault
/// of its value, and not as a fault of the whole call.
Arguments::Members read_members(std::string_view text) {
    json::Reader reader(text);
    if (reader.peek() != json::Token::object) {
        // Whatever else the page sent names no argument.
        json::parse(text);
        return {};
    }
    Arguments::Members members;
    reader.open_object("an object");
    while (const auto key = reader.next_key()) {
        auto& member = members.insert_or_assign(std::string(*key), std::nullopt).first->second;
        reader.begin_member_value();
        const auto skipped = reader.skip();
        if (skipped.depth < json::Reader::nesting_limit) {
            json::Reader value(text, skipped.text);
            json::Writer compact;
            compact.forecast(skipped.text.size());
            json::copy_value(value, compact);
            member = json::Compact{.text = compact.take()};
        }
    }
    reader.finish();
    return members;
}

} // namespace

Arguments::Arguments(const Invoke& invoke) : command_(invoke.command) {
    if (invoke.arguments)
        members_ = read_members(*invoke.arguments);
}

const json::Compact* Arguments::find(std::string_view key, json::Presence presence) const {
    if (!members_)
        fail("command {} expected a value for key {} but the IPC call used a bytes payload", command_, key);
    const auto found = members_->find(key);
    if (found == members_->end()) {
        if (presence == json::Presence::required)
            fail("command {} missing required key {}", command_, key);
        return nullptr;
    }
    if (!found->second)
        fail("{}", json::Reader::nesting_fault);
    return &*found->second;
}

void Arguments::refuse(std::string_view key, const Failure& cause) const {
    fail("invalid args `{}` for command `{}`: {}", key, command_, cause.text());
}

} // namespace tarn
