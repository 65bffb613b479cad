#pragma once

namespace tarn {

class Commands;

/// The commands for scheduled tasks.
void add_schedule_commands(Commands& commands);

} // namespace tarn
