#include "shell/operations.hpp"

#include "base/identity.hpp"
#include "base/utf8.hpp"
#include "shell/framework.hpp"

#include <algorithm>
#include <array>

namespace tarn::platform {
TARN_RECORD(FileFilter, name, extensions)
} // namespace tarn::platform

namespace tarn::shell {
namespace {

using platform::Pick;

struct Call {
    Framework& framework;
    Arguments arguments;
    std::function<void(Answer)> respond;

    template <typename T>
    [[nodiscard]] T read_or_default(std::string_view key) const {
        return arguments.read<std::optional<T>>(key).value_or(T{});
    }

    void resolve(const auto& result) const { respond({Answer::Kind::result, json::write(result)}); }
};

template <const std::string_view& value>
void query_identity(const Call& call) {
    call.resolve(std::string(value));
}

void listen(const Call& call) {
    call.resolve(call.framework.subscriptions().add(call.arguments.read<std::string>("event")));
}

void unlisten(const Call& call) {
    const auto event = call.arguments.read<std::string>("event");
    call.framework.subscriptions().remove(event, call.arguments.read<Subscriptions::Id>("eventId"));
    call.resolve(nullptr);
}

void open_url(const Call& call) {
    call.framework.open_url(call.arguments.read<std::string>("url"), call.respond);
}

void pick(const Call& call, Pick what) {
    const platform::PickRequest request{.what = what,
                                        .title = call.read_or_default<std::string>("title"),
                                        .default_path = call.read_or_default<std::string>("defaultPath"),
                                        .filters = call.read_or_default<std::vector<platform::FileFilter>>("filters")};
    call.framework.main_window().get().pick(request, [call](const std::optional<std::string>& path) {
        // With its bytes replaced, the path would name another file.
        if (path && !is_valid_utf8(*path))
            call.respond({Answer::Kind::failure, "the chosen path is not valid UTF-8"});
        else
            call.resolve(path);
    });
}

void pick_to_open(const Call& call) {
    pick(call, call.read_or_default<bool>("directory") ? Pick::folder : Pick::file_to_open);
}

void pick_to_save(const Call& call) {
    pick(call, Pick::file_to_save);
}

void show_message(const Call& call) {
    const auto message = call.arguments.read<std::string>("message");
    const auto buttons = call.read_or_default<std::string>("buttons") == "okCancel"
                             ? platform::MessageButtons::ok_cancel
                             : platform::MessageButtons::ok;
    call.framework.main_window().get().show_message(message, buttons,
                                                    [call](bool accepted) { call.resolve(accepted); });
}

struct Operation {
    std::string_view name;
    void (*run)(const Call&);
};

constexpr auto operations = std::to_array<Operation>({
    {"plugin:app|identifier", query_identity<identity::identifier>},
    {"plugin:app|name", query_identity<identity::product_name>},
    {"plugin:app|version", query_identity<identity::version>},
    {"plugin:dialog|message", show_message},
    {"plugin:dialog|open", pick_to_open},
    {"plugin:dialog|save", pick_to_save},
    {"plugin:event|listen", listen},
    {"plugin:event|unlisten", unlisten},
    {"plugin:opener|open_url", open_url},
});

} // namespace

void run_operation(Framework& framework, const Invoke& invoke) {
    const auto* operation = std::ranges::find(operations, invoke.command, &Operation::name);
    if (operation == operations.end())
        fail("Command {} not found", invoke.command);
    operation->run({framework, Arguments(invoke), invoke.respond});
}

} // namespace tarn::shell
