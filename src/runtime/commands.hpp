#pragma once

namespace tarn {

class Commands;

/// The commands that watch, start and stop the game server.
void add_runtime_commands(Commands& commands);

} // namespace tarn
