#include "app/application.hpp"

namespace tarn {

Commands command_table() {
    Commands commands;
    return commands;
}

std::unique_ptr<Dispatcher> create_application(AppEvents& events) {
    auto dispatcher = std::make_unique<Dispatcher>(command_table());
    auto& services = dispatcher->services();
    services.provide<AppEvents>(events);
    return dispatcher;
}

} // namespace tarn
