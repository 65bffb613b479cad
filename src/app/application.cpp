#include "app/application.hpp"

#include "access/commands.hpp"
#include "access/event_stream_state.hpp"
#include "access/timings.hpp"
#include "shell/commands.hpp"
#include "store/commands.hpp"
#include "store/store.hpp"

namespace tarn {

Commands command_table() {
    Commands commands;
    add_store_commands(commands);
    add_access_commands(commands);
    shell::add_local_commands(commands);
    return commands;
}

std::unique_ptr<Dispatcher> create_application(AppEvents& events) {
    auto dispatcher = std::make_unique<Dispatcher>(command_table());
    auto& services = dispatcher->services();
    services.provide<AppEvents>(events);
    services.manage<Store>();
    services.manage<Timings>();
    services.manage<EventStreamState>(services.get<TaskPool>(), events);
    return dispatcher;
}

} // namespace tarn
