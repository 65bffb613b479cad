#pragma once

namespace tarn {
class Commands;
}

namespace tarn::shell {

/// The commands that need neither a server nor the store.
void add_local_commands(Commands& commands);

} // namespace tarn::shell
