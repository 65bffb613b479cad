#pragma once

#include "base/task.hpp"
#include "platform/sealer.hpp"
#include "store/records.hpp"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>

namespace tarn {

/// Everything that the client remembers between runs: one file, profiles.json, which each operation reads anew.
/// Updates run one at a time, from any thread, and a load finds the content of the last save. A file that does not load
/// fails every operation and is never overwritten.
class Store {
public:
    /// A saved refresh token, with the entry that holds it in the file: another entry means that another was saved.
    struct SavedToken {
        std::string token;
        std::string entry;
    };

    using Locator = std::function<std::filesystem::path()>;

    /// The current user's store, with its key in the desktop's keyring. Touches neither until it is used.
    Store();
    Store(Locator locate, platform::Sealer::Keyring keyring);

    [[nodiscard]] ProfileStore load() const;

    /// Loads, changes and saves, as one operation, which no other process that uses the file can break into. Fails
    /// and changes nothing when another one keeps the file for longer than the lock patience. `change` may be run more
    /// than once, each time on the content as it is then, and only the last run's outcome is saved.
    void update(const std::function<void(ProfileStore&)>& change);

    /// Replaces the few seconds that an update waits for another process to finish with the file.
    void set_lock_patience(std::chrono::milliseconds patience) { lock_patience_ = patience; }

    /// Removes every profile with this id, along with its token and its selection.
    void delete_profile(const std::string& profile_id);

    /// Nothing when no token is saved for the profile, when the key that sealed it is out of reach, or when the
    /// profile saved under its id names another server than this one.
    Task<std::optional<std::string>> load_saved_refresh_token(ConnectionProfile profile);
    /// Like `load_saved_refresh_token`, with the entry that the token was found in.
    Task<std::optional<SavedToken>> load_saved_token(ConnectionProfile profile);
    /// Keeps nothing for a profile that has been deleted, or that has been saved with another server: its sign-in may
    /// have been under way then, and the token belongs to the server that issued it.
    Task<> save_refresh_token(ConnectionProfile profile, std::string token);
    void remove_saved_refresh_token(const std::string& profile_id);
    /// Removes the saved token if it is still the one in `entry`, and answers false. When another client has saved
    /// another token in its place meanwhile, leaves that one and answers true.
    bool remove_saved_token_unless_replaced(const std::string& profile_id, const std::string& entry);

private:
    class UpdateTurn;

    Locator locate_;
    platform::Sealer sealer_;
    /// Set by an update for its file work only, never while the keyring is awaited. Guarded by `mutex_`. A flag and not
    /// a timed mutex, whose timed wait the thread sanitizer cannot follow.
    bool updating_ = false;
    std::mutex mutex_;
    std::condition_variable update_ended_;
    std::chrono::milliseconds lock_patience_ = std::chrono::seconds(5);
    /// The profiles deleted in this run. Guarded by `updating_`.
    std::set<std::string> deleted_ids_;
};

} // namespace tarn
