#include "store/store.hpp"

#include "base/identity.hpp"
#include "platform/files.hpp"
#include "platform/folders.hpp"
#include "platform/keyring.hpp"
#include "store/profile_server.hpp"
#include "json/json.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

namespace tarn {
namespace {

namespace asio = boost::asio;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// With its blanks it cannot begin a token, and so tells a sealed entry from one in the clear.
constexpr std::string_view sealed_marker = "sealed v1 ";

/// Long enough to type the keyring's password, and no longer than a request may take.
constexpr std::chrono::seconds keyring_patience{10};

std::filesystem::path resolve_profile_store_path() {
    return platform::user_data_folder() / identity::identifier / "profiles.json";
}

platform::KeyringSecrets desktop_keyring(const std::string& first_secret) {
    const platform::KeyringEntry entry{.application = std::string(identity::identifier),
                                       .label = fmt::format("{}: key for saved sign-ins", identity::product_name)};
    return platform::find_or_add_secrets(entry, first_secret);
}

/// Far more than thousands of profiles take, each with the largest token kept, and bounded all the same: another
/// program may have put anything in the file's place.
constexpr std::uint64_t largest_store_file = std::uint64_t{256} * 1024 * 1024;

platform::PrivateFile read_store_file(const std::filesystem::path& path) {
    return platform::read_private_file(path, largest_store_file);
}

ProfileStore decode_profile_store(const std::optional<std::string>& text) {
    return text ? json::decode_record_text<ProfileStore>(*text) : ProfileStore{};
}

ProfileStore load_profile_store(const std::filesystem::path& path) {
    return decode_profile_store(read_store_file(path).text);
}

/// The store is held past the patience: by another program's lock, or by this one's updates ahead in line.
class Busy : public Failure {
public:
    Busy()
        : Failure(
              fmt::format("Another running {} is using profiles.json, so nothing was changed. Try again in a moment.",
                          identity::product_name)) {}
};

[[noreturn]] void fail_as_busy() {
    throw Busy();
}

[[noreturn]] void fail_as_withheld() {
    fail("The desktop's keyring is locked: the sign-in is kept only while {} runs.", identity::product_name);
}

/// Between the tries of a save that no one waits for, so that the updates that the page waits for come in between.
constexpr std::chrono::milliseconds pause_after_busy_store{100};
/// Between the tries of such a save on a file that could not be read or replaced, which is read whole each time.
constexpr std::chrono::seconds pause_after_failed_save{1};

/// Waits a moment before the next try for the file, holding no thread. Fails as busy once the deadline has passed.
Task<> pause_before_next_try(asio::steady_timer& pause, Clock::time_point deadline) {
    // The system offers no wait for a lock that a timer could end, so the lock is tried again after each short pause.
    constexpr std::chrono::milliseconds retry_pause{2};
    const auto now = Clock::now();
    if (now >= deadline)
        fail_as_busy();
    pause.expires_at(std::min(now + retry_pause, deadline));
    co_await pause.async_wait(asio::use_awaitable);
}

bool lists(const ProfileStore& content, const std::string& profile_id) {
    return std::ranges::count(content.profiles, profile_id, &ConnectionProfile::id) > 0;
}

/// Whether the profile saved under the id reaches another server than `profile`, which the page may still hold.
bool names_other_server(const ProfileStore& content, const ConnectionProfile& profile) {
    const auto saved = std::ranges::find(content.profiles, profile.id, &ConnectionProfile::id);
    return saved != content.profiles.end() && !names_same_server(*saved, profile);
}

} // namespace

/// An update's place in the store's line, from its call until it ends, however it ends.
class Store::Place {
public:
    Place(Store& store, std::optional<std::string> deleting = std::nullopt)
        : store_(&store), deadline_(Clock::now() + store.lock_patience_) {
        const std::scoped_lock lock(store.mutex_);
        number_ = ++store.places_given_;
        store.line_.push_back({.number = number_, .deleting = std::move(deleting)});
    }
    Place(Place&& other) noexcept
        : store_(std::exchange(other.store_, nullptr)), number_(other.number_), deadline_(other.deadline_) {}
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    Place& operator=(Place&&) = delete;

    ~Place() {
        if (store_ == nullptr)
            return;
        const std::scoped_lock lock(store_->mutex_);
        auto& line = store_->line_;
        const bool was_first = line.front().number == number_;
        std::erase_if(line, [this](const InLine& other) { return other.number == number_; });
        if (was_first && !line.empty() && line.front().wake)
            line.front().wake();
    }

    /// Waits until no other update of this store runs, holding no thread, and fails as busy at the deadline. The one
    /// ahead wakes it as it leaves the line: a line that polled would wake every update in it every few milliseconds.
    Task<> wait_for_turn() {
        const auto executor = co_await asio::this_coro::executor;
        const auto bell = std::make_shared<asio::steady_timer>(executor, deadline_);
        // Posted to this update's own executor, so that it cannot come between the check and the wait below.
        set_wake([executor, ring = std::weak_ptr(bell)] {
            asio::post(executor, [ring] {
                if (const auto rung = ring.lock())
                    rung->cancel();
            });
        });
        while (!is_first()) {
            if (Clock::now() >= deadline_)
                fail_as_busy();
            co_await bell->async_wait(asio::as_tuple(asio::use_awaitable));
        }
    }

    /// The patience counts from the call, whatever waits before it: one deadline for this process's other updates and
    /// for other clients.
    [[nodiscard]] Clock::time_point deadline() const { return deadline_; }

private:
    [[nodiscard]] bool is_first() const {
        const std::scoped_lock lock(store_->mutex_);
        return store_->line_.front().number == number_;
    }

    void set_wake(std::function<void()> wake) {
        const std::scoped_lock lock(store_->mutex_);
        std::ranges::find(store_->line_, number_, &InLine::number)->wake = std::move(wake);
    }

    Store* store_;
    std::uint64_t number_ = 0;
    Clock::time_point deadline_;
};

Store::Store() : Store(resolve_profile_store_path, desktop_keyring) {}

Store::Store(Locator locate, platform::Sealer::Keyring keyring)
    : locate_(std::move(locate)), sealer_(std::move(keyring), keyring_patience) {}

// A save replaces the file whole, so a read needs no lock: it finds the old content or the new.
ProfileStore Store::load() const {
    return load_profile_store(locate_());
}

Task<> Store::update(Change change) {
    return run_update(Place(*this), std::move(change));
}

Task<> Store::run_update(Place place, Change change) {
    co_await place.wait_for_turn();

    const auto path = locate_();
    // A second running client saves through the same file, and without the lock one of two saves would be lost.
    platform::FileLock lock(fs::path(path) += ".lock");
    asio::steady_timer pause(co_await asio::this_coro::executor);
    for (;;) {
        auto saved = platform::Replacement::withheld;
        const auto outcome = lock.try_with([&](const platform::HeldLock& held) {
            const auto file = read_store_file(path);
            auto content = decode_profile_store(file.text);
            change(content);
            // A lock file that was replaced under the save no longer keeps another client out, and another program,
            // such as a sync tool, may have put its own copy in the file's place: start again.
            const auto text = json::write(content, json::Layout::pretty);
            saved = platform::replace_private_file(path, text, held, file.version);
        });
        if (outcome == platform::LockOutcome::done && saved == platform::Replacement::done)
            co_return;
        co_await pause_before_next_try(pause, place.deadline());
    }
}

// In line from the call on, before any wait: a restore called after it must not find the token in the file meanwhile.
Task<> Store::delete_profile(std::string profile_id) {
    note_token_change(profile_id);
    drop_held_for_run(profile_id);
    Place place(*this, profile_id);
    return run_update(std::move(place), [this, profile_id = std::move(profile_id)](ProfileStore& content) {
        std::erase_if(content.profiles, [&](const auto& profile) { return profile.id == profile_id; });
        content.refreshTokens.value.erase(profile_id);
        if (content.lastSelectedProfileId == profile_id)
            content.lastSelectedProfileId.reset();
        deleted_ids_.insert(profile_id);
    });
}

bool Store::is_being_deleted(const std::string& profile_id) {
    const std::scoped_lock lock(mutex_);
    return std::ranges::any_of(line_, [&](const InLine& each) { return each.deleting == profile_id; });
}

void Store::hold_for_run(const std::string& profile_id, HeldToken held) {
    const std::scoped_lock lock(mutex_);
    held_for_run_[profile_id] = std::move(held);
}

std::optional<Store::HeldToken> Store::held_for_run(const std::string& profile_id) {
    const std::scoped_lock lock(mutex_);
    const auto held = held_for_run_.find(profile_id);
    return held == held_for_run_.end() ? std::nullopt : std::optional(held->second);
}

bool Store::drop_held_for_run(const std::string& profile_id, std::optional<std::string_view> sealed) {
    const std::scoped_lock lock(mutex_);
    const auto held = held_for_run_.find(profile_id);
    if (held == held_for_run_.end() || (sealed && held->second.sealed != *sealed))
        return false;
    held_for_run_.erase(held);
    return true;
}

Task<std::optional<std::string>> Store::load_saved_refresh_token(ConnectionProfile profile) {
    auto saved = co_await load_saved_token(std::move(profile));
    co_return saved ? std::optional(std::move(saved->token)) : std::nullopt;
}

Task<std::optional<Store::SavedToken>> Store::load_saved_token(ConnectionProfile profile) {
    if (is_being_deleted(profile.id))
        co_return std::nullopt;
    const auto content = load();
    // The server has taken the token in the file in exchange for this one, whose save has not landed yet. A token held
    // in memory, as this one or the one below, belongs to the server that issued it, also once its profile has been
    // saved with another.
    const auto unsaved = unsaved_token(profile.id);
    if (unsaved && names_same_server(unsaved->issuer, profile) &&
        (lists(content, profile.id) || unsaved->at_start == Listing::unlisted)) {
        if (names_other_server(content, profile))
            co_return std::nullopt;
        co_return SavedToken{.token = unsaved->token, .entry = {}, .unsaved = unsaved->number};
    }
    // Whatever the file holds for it was sealed with a key that the keyring withholds in this run. A profile listed
    // when the token was given and no longer listed has been deleted by another client.
    const auto held = held_for_run(profile.id);
    if (held && names_same_server(held->issuer, profile) &&
        (lists(content, profile.id) || held->at_start == Listing::unlisted)) {
        if (names_other_server(content, profile))
            co_return std::nullopt;
        auto token = co_await sealer_.open(held->sealed);
        if (!token)
            co_return std::nullopt;
        co_return SavedToken{.token = std::move(*token), .entry = held->sealed};
    }
    const auto& tokens = content.refreshTokens.value;
    const auto found = tokens.find(profile.id);
    if (found == tokens.end() || names_other_server(content, profile))
        co_return std::nullopt;

    const auto& entry = found->second;
    SavedToken saved{.token = entry, .entry = entry};
    if (entry.starts_with(sealed_marker)) {
        auto token = co_await sealer_.open(entry.substr(sealed_marker.size()));
        if (!token)
            co_return std::nullopt;
        saved.token = std::move(*token);
    }
    co_return saved;
}

void require_keepable(std::string_view what, std::string_view text) {
    if (text.size() > largest_kept_text)
        fail("{} is not kept: it is {} bytes, more than the limit of {} KB", what, text.size(),
             largest_kept_text / 1024);
}

std::uint64_t Store::note_token_change(const std::string& profile_id) {
    const std::scoped_lock lock(mutex_);
    unsaved_.erase(profile_id);
    return token_changes_[profile_id] = ++last_token_change_;
}

std::uint64_t Store::note_new_token(const ConnectionProfile& issuer, const std::string& token, Listing at_start) {
    const std::scoped_lock lock(mutex_);
    const auto number = token_changes_[issuer.id] = ++last_token_change_;
    unsaved_.insert_or_assign(issuer.id,
                              UnsavedToken{.number = number, .token = token, .at_start = at_start, .issuer = issuer});
    return number;
}

void Store::settle_unsaved(const std::string& profile_id, std::uint64_t number) {
    const std::scoped_lock lock(mutex_);
    const auto unsaved = unsaved_.find(profile_id);
    if (unsaved != unsaved_.end() && unsaved->second.number == number)
        unsaved_.erase(unsaved);
}

std::optional<Store::UnsavedToken> Store::unsaved_token(const std::string& profile_id) {
    const std::scoped_lock lock(mutex_);
    const auto unsaved = unsaved_.find(profile_id);
    return unsaved == unsaved_.end() ? std::nullopt : std::optional(unsaved->second);
}

bool Store::is_latest_token_change(const std::string& profile_id, std::uint64_t number) {
    const std::scoped_lock lock(mutex_);
    return token_changes_[profile_id] == number;
}

Store::Listing Store::listing(const std::string& profile_id) const {
    try {
        return lists(load(), profile_id) ? Listing::listed : Listing::unlisted;
    } catch (const Failure&) {
        return Listing::listed;
    }
}

Task<> Store::keep_sealed(ConnectionProfile profile, std::string sealed, Listing at_start, std::uint64_t number) {
    const Change keep = [&](ProfileStore& content) {
        if (!is_latest_token_change(profile.id, number))
            return;
        const bool kept = lists(content, profile.id)
                              ? !names_other_server(content, profile)
                              : at_start == Listing::unlisted && !deleted_ids_.contains(profile.id);
        if (kept)
            content.refreshTokens.value[profile.id] = std::string(sealed_marker) + sealed;
    };
    co_await update(keep);
    settle_unsaved(profile.id, number);
}

Task<> Store::save_refresh_token(ConnectionProfile profile, std::string token, Listing at_start) {
    require_keepable("The refresh token", token);
    const auto number = note_new_token(profile, token, at_start);
    auto sealed = co_await sealer_.seal(token);
    const auto executor = co_await asio::this_coro::executor;
    if (!sealed) {
        auto late = save_once_sealed(profile, std::move(token), at_start, number);
        asio::co_spawn(executor, std::move(late), asio::detached);
        fail("The desktop's keyring has not answered yet: the sign-in is kept if it answers while {} runs.",
             identity::product_name);
    }
    if (sealer_.withholds_keys()) {
        hold_for_run(profile.id, {.sealed = std::move(*sealed), .at_start = at_start, .issuer = profile});
        settle_unsaved(profile.id, number);
        fail_as_withheld();
    }
    // On any other failure, which the answer tells of, the token stays unsaved: the next renewal sends it, and saves
    // what it is given.
    std::string held_up_by;
    try {
        co_await keep_sealed(profile, *sealed, at_start, number);
        co_return;
    } catch (const Busy& busy) {
        held_up_by = busy.text();
    }
    // The server has taken the token saved before in exchange for this one: the next renewal in this run needs it too.
    auto late = keep_late(std::move(profile), std::move(*sealed), at_start, number, std::move(held_up_by));
    asio::co_spawn(executor, std::move(late), asio::detached);
    fail("Another running {0} is using profiles.json: the sign-in is kept if it lets go while {0} runs.",
         identity::product_name);
}

Task<> Store::save_once_sealed(ConnectionProfile profile, std::string token, Listing at_start, std::uint64_t number) {
    auto sealed = co_await sealer_.seal_once_answered(std::move(token));
    if (sealer_.withholds_keys()) {
        if (is_latest_token_change(profile.id, number))
            hold_for_run(profile.id, {.sealed = std::move(sealed), .at_start = at_start, .issuer = profile});
        settle_unsaved(profile.id, number);
        co_return;
    }
    co_await keep_late(std::move(profile), std::move(sealed), at_start, number, "not finished in time");
}

// The sign-in that gave the token has answered already, and said that it is kept while the program runs: a busy store
// is waited out, however long another program holds it, and so is a file that cannot be read or replaced (an editor may
// have cut it short, or put another in its place, for a moment), until a later save or removal of the profile's token,
// or its deletion, makes this one stale. Meanwhile the profile's renewals send this token. An exit waits for it, or
// names it with what held it up last.
Task<> Store::keep_late(ConnectionProfile profile, std::string sealed, Listing at_start, std::uint64_t number,
                        std::string held_up_by) {
    {
        const std::scoped_lock lock(mutex_);
        late_saves_.emplace(number, std::pair(profile.id, std::move(held_up_by)));
    }
    try {
        co_await keep_sealed_late(profile, sealed, at_start, number);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): no one waits to hear of it, as above.
    }
    {
        const std::scoped_lock lock(mutex_);
        late_saves_.erase(number);
    }
    late_save_ended_.notify_all();
}

Task<> Store::keep_sealed_late(const ConnectionProfile& profile, const std::string& sealed, Listing at_start,
                               std::uint64_t number) {
    asio::steady_timer pause(co_await asio::this_coro::executor);
    while (is_latest_token_change(profile.id, number)) {
        std::chrono::milliseconds next_try_after = pause_after_busy_store;
        try {
            co_await keep_sealed(profile, sealed, at_start, number);
            co_return;
        } catch (const Busy& busy) {
            const std::scoped_lock lock(mutex_);
            late_saves_[number].second = busy.text();
        } catch (const Failure& failure) {
            const std::scoped_lock lock(mutex_);
            late_saves_[number].second = failure.text();
            next_try_after = pause_after_failed_save;
        }
        pause.expires_after(next_try_after);
        co_await pause.async_wait(asio::use_awaitable);
    }
}

std::vector<std::string> Store::finish_late_saves(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    late_save_ended_.wait_until(lock, deadline, [this] { return late_saves_.empty(); });
    std::vector<std::string> lost;
    for (const auto& [number, held] : late_saves_)
        lost.push_back(fmt::format("the sign-in kept late for profile {}: {}", json::write(held.first), held.second));
    return lost;
}

Task<> Store::remove_saved_refresh_token(std::string profile_id) {
    note_token_change(profile_id);
    drop_held_for_run(profile_id);
    return update(
        [profile_id = std::move(profile_id)](ProfileStore& content) { content.refreshTokens.value.erase(profile_id); });
}

Task<bool> Store::remove_saved_token_unless_replaced(std::string profile_id, SavedToken sent) {
    // The newest token is refused: its save must not land. The one in the file is older, and was spent for it.
    if (sent.unsaved) {
        const std::scoped_lock lock(mutex_);
        auto& last = token_changes_[profile_id];
        if (last != *sent.unsaved)
            co_return true;
        last = ++last_token_change_;
        unsaved_.erase(profile_id);
        co_return false;
    }
    const auto& entry = sent.entry;
    // The token saved before is not the one that was sent: it stays for a run that the keyring gives its keys.
    if (drop_held_for_run(profile_id, entry))
        co_return false;
    bool replaced = false;
    const Change remove = [&](ProfileStore& content) {
        auto& tokens = content.refreshTokens.value;
        const auto found = tokens.find(profile_id);
        replaced = found != tokens.end() && found->second != entry;
        if (found != tokens.end() && !replaced)
            tokens.erase(found);
    };
    co_await update(remove);
    co_return replaced;
}

} // namespace tarn
