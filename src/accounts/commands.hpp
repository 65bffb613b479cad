#pragma once

namespace tarn {

class Commands;

// The commands that touch a profile's saved token need the services `Store` and `SessionQueue`.

/// Owner setup, sign-in, restoring a saved session, sign-out and the password change.
void add_session_commands(Commands& commands);
/// User accounts, and the choice of the bootstrap owner among them.
void add_user_commands(Commands& commands);
void add_role_commands(Commands& commands);
/// The server's compatibility interface for owner accounts. No screen uses it.
void add_operator_commands(Commands& commands);

} // namespace tarn
