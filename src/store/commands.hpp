#pragma once

namespace tarn {

class Commands;

/// The commands for profiles, the last selection and the client settings. They need the service `Store`, and are
/// queued: another running client may keep the store's lock for a few seconds.
void add_store_commands(Commands& commands);

} // namespace tarn
