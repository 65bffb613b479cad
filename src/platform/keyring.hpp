#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarn::platform {

/// How an application's secrets are filed in the desktop's keyring.
struct KeyringEntry {
    std::string application;
    /// What the user reads in the keyring's manager.
    std::string label;
};

/// What the keyring gave of an application's secrets.
struct KeyringSecrets {
    std::vector<std::string> secrets;
    /// The application's items that it kept shut: locked, and not unlocked when asked.
    std::size_t withheld = 0;
};

/// The application's secrets. Where the keyring holds none, `first_secret` is added and answered; no secret is ever
/// replaced. No secrets when there is no keyring or it stays locked.
///
/// Blocks for as long as the keyring likes: it may be asking the user for a password.
KeyringSecrets find_or_add_secrets(const KeyringEntry& entry, const std::string& first_secret);

} // namespace tarn::platform
