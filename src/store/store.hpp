#pragma once

#include "base/task.hpp"
#include "platform/sealer.hpp"
#include "store/records.hpp"

#include <filesystem>
#include <functional>
#include <mutex>

namespace tarn {

/// Everything that the client remembers between runs: one file, profiles.json, which each operation reads anew.
/// Operations run one at a time, from any thread. A file that does not load fails them all and is never overwritten.
class Store {
public:
    using Locator = std::function<std::filesystem::path()>;

    /// The current user's store, with its key in the desktop's keyring. Touches neither until it is used.
    Store();
    Store(Locator locate, platform::Sealer::Keyring keyring);

    [[nodiscard]] ProfileStore load() const;

    /// Loads, changes and saves, as one operation.
    void update(const std::function<void(ProfileStore&)>& change);

    /// Nothing when no token is saved for the profile, or when the key that sealed it is out of reach.
    Task<std::optional<std::string>> load_saved_refresh_token(std::string profile_id);
    Task<> save_refresh_token(std::string profile_id, std::string token);
    void remove_saved_refresh_token(const std::string& profile_id);

private:
    Locator locate_;
    platform::Sealer sealer_;
    /// Held for file work only, never while the keyring is awaited.
    mutable std::mutex mutex_;
};

} // namespace tarn
