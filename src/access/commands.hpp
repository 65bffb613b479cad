#pragma once

namespace tarn {

class Commands;

/// The probes and the live stream. They need the services `Timings` and `EventStreamState`.
void add_access_commands(Commands& commands);

} // namespace tarn
