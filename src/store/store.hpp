#pragma once

#include "base/task.hpp"
#include "platform/sealer.hpp"
#include "store/records.hpp"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace tarn {

/// The most that the store keeps of one text from a server, such as a refresh token or its identity: far more than any
/// real one needs, and little enough that what a server sends cannot swell the file for good.
inline constexpr std::size_t largest_kept_text = std::size_t{64} * 1024;

/// Fails with why the text is not kept, naming it as `what`, when it is longer than `largest_kept_text`.
void require_keepable(std::string_view what, std::string_view text);

/// Everything that the client remembers between runs: one file, profiles.json, which each operation reads anew.
/// Updates run one at a time, from any thread, and a load finds the content of the last save. A file that does not load
/// fails every operation and is never overwritten.
class Store {
public:
    /// A saved refresh token, with the entry that holds it in the file: another entry means that another was saved.
    struct SavedToken {
        std::string token;
        std::string entry;
        /// Set for a token that the server handed out in this run and that the file does not hold yet: the number of
        /// the call that saves it.
        std::optional<std::uint64_t> unsaved;
    };

    using Locator = std::function<std::filesystem::path()>;

    /// The current user's store, with its key in the desktop's keyring. Touches neither until it is used.
    Store();
    Store(Locator locate, platform::Sealer::Keyring keyring);

    using Change = std::function<void(ProfileStore&)>;

    [[nodiscard]] ProfileStore load() const;

    /// Loads, changes and saves, as one operation, which no other process that uses the file can break into. Takes its
    /// place in line when it is called, behind the updates of this store called before it, and waits, holding no
    /// thread, for them and for other processes. Fails and changes nothing when it has not had the file within the lock
    /// patience of the call. `change` may be run more than once, each time on the content as it is then, and only the
    /// last run's outcome is saved.
    Task<> update(Change change);

    /// Replaces the few seconds that an update waits for another process to finish with the file.
    void set_lock_patience(std::chrono::milliseconds patience) { lock_patience_ = patience; }
    /// Replaces the seconds that a saved sign-in waits for the keyring, before it is first asked.
    void set_keyring_patience(std::chrono::milliseconds patience) { sealer_.set_patience(patience); }
    [[nodiscard]] std::chrono::milliseconds lock_patience() const { return lock_patience_; }

    /// Removes every profile with this id, along with its token and its selection. From the call on, the profile's
    /// saved token is no longer read.
    Task<> delete_profile(std::string profile_id);

    /// Nothing when no token is saved for the profile, when the key that sealed it is out of reach, when the profile
    /// saved under its id names another server than this one, or when a deletion of it has been called.
    Task<std::optional<std::string>> load_saved_refresh_token(ConnectionProfile profile);
    /// Like `load_saved_refresh_token`, with the entry that the token was found in.
    Task<std::optional<SavedToken>> load_saved_token(ConnectionProfile profile);
    /// Whether the file lists a profile, as a sign-in finds it when it starts.
    enum class Listing { listed, unlisted };
    /// A file that cannot be read counts as listing it, so that a sign-in that ends with the profile missing keeps
    /// nothing.
    [[nodiscard]] Listing listing(const std::string& profile_id) const;

    /// Keeps nothing for a profile that has been deleted, by this client or by another one on the same file, or that
    /// has been saved with another server: its sign-in may have been under way then, and the token belongs to the
    /// server that issued it. A deletion by another client leaves no trace but the profile's absence, so a profile
    /// that was listed `at_start` of the sign-in and is no longer listed has been deleted.
    ///
    /// A token is saved only sealed with a key that the keyring keeps. Where the keyring holds the user's keys but
    /// gives none, the token is held in memory in place of the saved one for the rest of the run, and this fails and
    /// says so: the saved one waits for the keyring's next run. When the keyring is slow to answer, this fails at the
    /// end of its patience and says so, and the token is sealed and saved once the keyring answers, in this run, unless
    /// another token has been saved for the profile, or its token removed or the profile deleted, since. That save
    /// waits out a store that another program holds for longer than the lock patience, or a file that cannot be read or
    /// replaced, and so does one that found the store held so at first, which fails all the same, and says so. Until
    /// the file holds the token, or when its save failed otherwise, `load_saved_token` gives this one, which the server
    /// has handed out last, in place of the one in the file, which it has taken.
    Task<> save_refresh_token(ConnectionProfile profile, std::string token, Listing at_start);
    /// Waits until `deadline` for the sign-ins that the keyring sealed late and that still wait for the store, and
    /// answers, one line each, what those that did not end were kept from. For any thread but the store's.
    std::vector<std::string> finish_late_saves(std::chrono::steady_clock::time_point deadline);
    Task<> remove_saved_refresh_token(std::string profile_id);
    /// Removes the saved token if it is still the one that was `sent`, and answers false. When another token has been
    /// saved in its place meanwhile, by this client or another, leaves that one and answers true.
    Task<bool> remove_saved_token_unless_replaced(std::string profile_id, SavedToken sent);

private:
    /// A token that the server handed out and that the file does not hold yet, because the keyring or the file kept
    /// its save waiting: the server has taken the one in the file in exchange.
    struct UnsavedToken {
        std::uint64_t number;
        std::string token;
        Listing at_start;
        /// The profile as the server that issued the token was reached: the only one that may be sent it.
        ConnectionProfile issuer;
    };
    /// Counts the calls that save or remove the profile's token, deletions of the profile included, and answers this
    /// call's number.
    std::uint64_t note_token_change(const std::string& profile_id);
    /// As `note_token_change`, for a token that the server has just handed out: until its save lands, it is the one
    /// that the profile's next renewal sends.
    std::uint64_t note_new_token(const ConnectionProfile& issuer, const std::string& token, Listing at_start);
    [[nodiscard]] bool is_latest_token_change(const std::string& profile_id, std::uint64_t number);
    /// Forgets the unsaved token of call `number`, once the file holds it or another place keeps it.
    void settle_unsaved(const std::string& profile_id, std::uint64_t number);
    [[nodiscard]] std::optional<UnsavedToken> unsaved_token(const std::string& profile_id);
    /// Saves the token sealed by call `number`, unless another call has saved or removed the profile's token since.
    Task<> keep_sealed(ConnectionProfile profile, std::string sealed, Listing at_start, std::uint64_t number);
    Task<> save_once_sealed(ConnectionProfile profile, std::string token, Listing at_start, std::uint64_t number);
    /// `held_up_by` says what kept it from the file so far.
    Task<> keep_late(ConnectionProfile profile, std::string sealed, Listing at_start, std::uint64_t number,
                     std::string held_up_by);
    Task<> keep_sealed_late(const ConnectionProfile& profile, const std::string& sealed, Listing at_start,
                            std::uint64_t number);

    class Place;
    /// One update that waits or runs, and the profile that it deletes, if it does.
    struct InLine {
        std::uint64_t number;
        std::optional<std::string> deleting;
        /// Tells the update, from any thread, that it may now be first. Empty until it waits.
        std::function<void()> wake;
    };

    Task<> run_update(Place place, Change change);
    [[nodiscard]] bool is_being_deleted(const std::string& profile_id);
    /// A sealed token held in place of the saved one while the keyring withholds its keys, and the listing of its
    /// profile when the token was given.
    struct HeldToken {
        std::string sealed;
        Listing at_start;
        ConnectionProfile issuer;
    };
    void hold_for_run(const std::string& profile_id, HeldToken held);
    [[nodiscard]] std::optional<HeldToken> held_for_run(const std::string& profile_id);
    /// Drops the profile's held token, or only the one sealed as `sealed`, and answers whether it did.
    bool drop_held_for_run(const std::string& profile_id, std::optional<std::string_view> sealed = std::nullopt);

    Locator locate_;
    platform::Sealer sealer_;
    std::chrono::milliseconds lock_patience_ = std::chrono::seconds(5);
    /// By profile id, the number of the last call that saved or removed its token. Guarded by `mutex_`.
    std::map<std::string, std::uint64_t> token_changes_;
    std::uint64_t last_token_change_ = 0;
    /// By token change, the sealed sign-ins whose save is under way: their profile ids, and what last held them up.
    /// Guarded by `mutex_`.
    std::map<std::uint64_t, std::pair<std::string, std::string>> late_saves_;
    std::condition_variable late_save_ended_;
    std::mutex mutex_;
    /// In the order of their calls: only the first has the file. Guarded by `mutex_`.
    std::deque<InLine> line_;
    std::uint64_t places_given_ = 0;
    /// By profile id, the sealed tokens held in place of the saved ones while the keyring withholds its keys. Guarded
    /// by `mutex_`.
    std::map<std::string, HeldToken> held_for_run_;
    /// By profile id, the tokens handed out whose save has not landed. Guarded by `mutex_`.
    std::map<std::string, UnsavedToken> unsaved_;
    /// The profiles deleted in this run. Used by the first in line alone.
    std::set<std::string> deleted_ids_;
};

} // namespace tarn
