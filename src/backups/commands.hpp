#pragma once

namespace tarn {

class Commands;

/// The commands for backups and their settings.
void add_backup_commands(Commands& commands);

} // namespace tarn
