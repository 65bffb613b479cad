#include "app/application.hpp"

#include "store/commands.hpp"
#include "store/store.hpp"

namespace tarn {

Commands command_table() {
    Commands commands;
    add_store_commands(commands);
    return commands;
}

std::unique_ptr<Dispatcher> create_application(AppEvents& events) {
    auto dispatcher = std::make_unique<Dispatcher>(command_table());
    auto& services = dispatcher->services();
    services.provide<AppEvents>(events);
    services.manage<Store>();
    return dispatcher;
}

} // namespace tarn
