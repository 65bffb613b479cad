#include "bridge/arguments.hpp"

namespace tarn {

Arguments::Arguments(const Invoke& invoke) : command_(invoke.command) {
    if (invoke.arguments)
        values_ = json::parse(*invoke.arguments);
}

const json::Value* Arguments::find(std::string_view key, json::Presence presence) const {
    if (!values_)
        fail("command {} expected a value for key {} but the IPC call used a bytes payload", command_, key);
    const auto* value = values_->find(key);
    if (value == nullptr && presence == json::Presence::required)
        fail("command {} missing required key {}", command_, key);
    return value;
}

void Arguments::refuse(std::string_view key, const Failure& cause) const {
    fail("invalid args `{}` for command `{}`: {}", key, command_, cause.text());
}

} // namespace tarn
