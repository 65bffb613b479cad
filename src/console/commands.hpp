#pragma once

namespace tarn {

class Commands;

/// The commands for the console queue, the log files and the audit trail.
void add_console_commands(Commands& commands);

} // namespace tarn
