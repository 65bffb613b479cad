#pragma once

namespace tarn {

class Commands;

/// The commands for the roster, the player history and moderation.
void add_player_commands(Commands& commands);

} // namespace tarn
