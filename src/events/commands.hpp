#pragma once

namespace tarn {

class Commands;

/// `send_api_request`, through which the page reaches the endpoints of the event scripts.
void add_event_script_commands(Commands& commands);

} // namespace tarn
