#include "store/store.hpp"

#include "base/identity.hpp"
#include "platform/files.hpp"
#include "platform/folders.hpp"
#include "platform/keyring.hpp"
#include "store/profile_server.hpp"
#include "json/json.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace tarn {
namespace {

namespace fs = std::filesystem;

/// With its blanks it cannot begin a token, and so tells a sealed entry from one in the clear.
constexpr std::string_view sealed_marker = "sealed v1 ";

/// Long enough to type the keyring's password, and no longer than a request may take.
constexpr std::chrono::seconds keyring_patience{10};

std::filesystem::path resolve_profile_store_path() {
    return platform::user_data_folder() / identity::identifier / "profiles.json";
}

std::vector<std::string> desktop_keyring(const std::string& first_secret) {
    const platform::KeyringEntry entry{.application = std::string(identity::identifier),
                                       .label = fmt::format("{}: key for saved sign-ins", identity::product_name)};
    return platform::find_or_add_secrets(entry, first_secret);
}

ProfileStore load_profile_store(const std::filesystem::path& path) {
    const auto text = platform::read_text_file_if_present(path);
    return text ? json::decode_record_text<ProfileStore>(*text) : ProfileStore{};
}

[[noreturn]] void fail_as_busy() {
    fail("Another running {} is using profiles.json, so nothing was changed. Try again in a moment.",
         identity::product_name);
}

/// Whether the profile saved under the id reaches another server than `profile`, which the page may still hold.
bool names_other_server(const ProfileStore& content, const ConnectionProfile& profile) {
    const auto saved = std::ranges::find(content.profiles, profile.id, &ConnectionProfile::id);
    return saved != content.profiles.end() && !names_same_server(*saved, profile);
}

} // namespace

/// While it lives, no other update of this store runs.
class Store::UpdateTurn {
public:
    UpdateTurn(Store& store, std::chrono::steady_clock::time_point deadline) : store_(store) {
        std::unique_lock lock(store_.mutex_);
        if (!store_.update_ended_.wait_until(lock, deadline, [this] { return !store_.updating_; }))
            fail_as_busy();
        store_.updating_ = true;
    }
    UpdateTurn(const UpdateTurn&) = delete;
    UpdateTurn& operator=(const UpdateTurn&) = delete;

    ~UpdateTurn() {
        {
            const std::scoped_lock lock(store_.mutex_);
            store_.updating_ = false;
        }
        store_.update_ended_.notify_one();
    }

private:
    Store& store_;
};

Store::Store() : Store(resolve_profile_store_path, desktop_keyring) {}

Store::Store(Locator locate, platform::Sealer::Keyring keyring)
    : locate_(std::move(locate)), sealer_(std::move(keyring), keyring_patience) {}

// A save replaces the file whole, so a read needs no lock: it finds the old content or the new.
ProfileStore Store::load() const {
    return load_profile_store(locate_());
}

void Store::update(const std::function<void(ProfileStore&)>& change) {
    // One deadline for both waits, for this process's other updates and for other clients: the patience is the longest.
    const auto deadline = std::chrono::steady_clock::now() + lock_patience_;
    const UpdateTurn turn(*this, deadline);
    const auto path = locate_();
    // A second running client saves through the same file, and without the lock one of two saves would be lost.
    for (auto saved = platform::Replacement::withheld; saved == platform::Replacement::withheld;) {
        const auto outcome =
            platform::with_file_lock(fs::path(path) += ".lock", deadline, [&](const platform::HeldLock& held) {
                auto content = load_profile_store(path);
                change(content);
                // A lock file that was replaced under the save no longer keeps another client out: start again.
                saved = platform::replace_private_file(path, json::write(content, json::Layout::pretty), held);
            });
        if (outcome == platform::LockOutcome::busy ||
            (saved == platform::Replacement::withheld && std::chrono::steady_clock::now() >= deadline))
            fail_as_busy();
    }
}

void Store::delete_profile(const std::string& profile_id) {
    update([&](ProfileStore& content) {
        std::erase_if(content.profiles, [&](const auto& profile) { return profile.id == profile_id; });
        content.refreshTokens.value.erase(profile_id);
        if (content.lastSelectedProfileId == profile_id)
            content.lastSelectedProfileId.reset();
        deleted_ids_.insert(profile_id);
    });
}

Task<std::optional<std::string>> Store::load_saved_refresh_token(ConnectionProfile profile) {
    auto saved = co_await load_saved_token(std::move(profile));
    co_return saved ? std::optional(std::move(saved->token)) : std::nullopt;
}

Task<std::optional<Store::SavedToken>> Store::load_saved_token(ConnectionProfile profile) {
    const auto content = load();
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

Task<> Store::save_refresh_token(ConnectionProfile profile, std::string token) {
    const auto sealed = co_await sealer_.seal(std::move(token));
    update([&](ProfileStore& content) {
        const bool listed = std::ranges::count(content.profiles, profile.id, &ConnectionProfile::id) > 0;
        if (listed ? !names_other_server(content, profile) : !deleted_ids_.contains(profile.id))
            content.refreshTokens.value[profile.id] = std::string(sealed_marker) + sealed;
    });
}

void Store::remove_saved_refresh_token(const std::string& profile_id) {
    update([&](ProfileStore& content) { content.refreshTokens.value.erase(profile_id); });
}

bool Store::remove_saved_token_unless_replaced(const std::string& profile_id, const std::string& entry) {
    bool replaced = false;
    update([&](ProfileStore& content) {
        auto& tokens = content.refreshTokens.value;
        const auto found = tokens.find(profile_id);
        replaced = found != tokens.end() && found->second != entry;
        if (found != tokens.end() && !replaced)
            tokens.erase(found);
    });
    return replaced;
}

} // namespace tarn
