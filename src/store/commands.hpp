#pragma once

namespace tarn {

class Commands;

/// The commands for profiles, the last selection and the client settings. They need the service `Store`.
void add_store_commands(Commands& commands);

} // namespace tarn
