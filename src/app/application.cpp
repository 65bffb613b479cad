/*
 * Puts the application together: the table of commands from every area, and the services that
 * those commands share. Process-wide memory and file settings come first, then the dispatcher is
 * built around the table, and its services are registered before the caller receives it.
 */
#include "app/application.hpp"

#include "access/commands.hpp"
#include "access/event_stream_state.hpp"
#include "access/timings.hpp"
#include "accounts/commands.hpp"
#include "accounts/session_queue.hpp"
#include "backups/commands.hpp"
#include "console/commands.hpp"
#include "events/commands.hpp"
#include "net/slots.hpp"
#include "platform/descriptors.hpp"
#include "platform/memory.hpp"
#include "players/commands.hpp"
#include "provisioning/commands.hpp"
#include "runtime/commands.hpp"
#include "schedules/commands.hpp"
#include "shell/commands.hpp"
#include "store/commands.hpp"
#include "store/store.hpp"

namespace tarn {

Commands command_table() {
    Commands commands;
    add_store_commands(commands);
    add_access_commands(commands);
    shell::add_local_commands(commands);
    add_session_commands(commands);
    add_user_commands(commands);
    add_role_commands(commands);
    add_operator_commands(commands);
    add_runtime_commands(commands);
    add_provisioning_commands(commands);
    add_console_commands(commands);
    add_player_commands(commands);
    add_backup_commands(commands);
    add_event_script_commands(commands);
    add_schedule_commands(commands);
    return commands;
}

std::unique_ptr<Dispatcher> create_application(AppEvents& events) {
    platform::reuse_freed_memory();
    // The result of raising the limit on open files is what the connections get to share, so the
    // inner call has to run first.
    net::share_files_with_connections(platform::open_as_many_files_as_allowed());
    auto dispatcher = std::make_unique<Dispatcher>(command_table());
    auto& services = dispatcher->services();
    services.provide<AppEvents>(events);
    services.manage<Store>();
    // One queue serves all commands. Turns exclude each other only within the same `SessionQueue`,
    // so a second one would let two restores overlap.
    services.manage<SessionQueue>();
    services.manage<Timings>();
    // Needs the `TaskPool`, which is fetched from the dispatcher's services rather than registered
    // here.
    services.manage<EventStreamState>(services.get<TaskPool>(), events);
    return dispatcher;
}

} // namespace tarn
