/*
 * Decodes the embedded window settings and permission grant afresh on each call; the grant is
 * wrapped in a `PermissionSet`.
 */
#include "shell/configuration.hpp"

#include "embedded/permissions_json.hpp"
#include "embedded/window_json.hpp"

namespace tarn::shell {

Configuration read_configuration() {
    return {.window = json::decode_record_text<WindowSettings>(embedded::window_json),
            .permissions = PermissionSet(json::decode_record_text<Grant>(embedded::permissions_json))};
}

} // namespace tarn::shell
