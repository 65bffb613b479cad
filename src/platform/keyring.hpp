#pragma once

#include <string>
#include <vector>

namespace tarn::platform {

/// How an application's secrets are filed in the desktop's keyring.
struct KeyringEntry {
    std::string application;
    /// What the user reads in the keyring's manager.
    std::string label;
};

/// The application's secrets. Where the keyring holds none, `first_secret` is added and answered; no secret is ever
/// replaced. Empty when there is no keyring or it stays locked.
///
/// Blocks for as long as the keyring likes: it may be asking the user for a password.
std::vector<std::string> find_or_add_secrets(const KeyringEntry& entry, const std::string& first_secret);

} // namespace tarn::platform
