#pragma once

namespace tarn {

class Commands;

/// The commands that install, adopt, update and configure the game server.
void add_provisioning_commands(Commands& commands);

} // namespace tarn
