#include "store/commands.hpp"

#include "bridge/commands.hpp"
#include "store/profile_server.hpp"
#include "store/store.hpp"

#include <algorithm>

namespace tarn {
namespace {

/// The page's copy replaces what it knows of. What a later version wrote beside it stays as the file has it now.
template <typename Record>
void replace_declared(Record& saved, const Record& given) {
    auto others = std::move(saved.otherMembers);
    saved = given;
    saved.otherMembers = std::move(others);
}

// A read takes no lock, and so waits for no save.
Task<std::vector<ConnectionProfile>> list_connection_profiles(const Store& store) {
    co_return store.load().profiles;
}

Task<> save_connection_profile(Store& store, ConnectionProfile profile) {
    // The identity is what a server presented. The rest is the user's own.
    require_keepable("The server's identity", profile.pinnedServerIdentity.value_or(""));
    return store.update([profile = std::move(profile)](ProfileStore& content) {
        const auto saved = std::ranges::find(content.profiles, profile.id, &ConnectionProfile::id);
        if (saved == content.profiles.end()) {
            content.profiles.push_back(profile);
            return;
        }
        // Another address or identity may be another server, which must never be sent the last one's refresh token.
        if (!names_same_server(*saved, profile))
            content.refreshTokens.value.erase(profile.id);
        replace_declared(*saved, profile);
    });
}

Task<> delete_connection_profile(Store& store, std::string profile_id) {
    return store.delete_profile(std::move(profile_id));
}

Task<std::optional<std::string>> load_last_selected_profile_id(const Store& store) {
    co_return store.load().lastSelectedProfileId;
}

Task<> save_last_selected_profile_id(Store& store, std::optional<std::string> profile_id) {
    return store.update(
        [profile_id = std::move(profile_id)](ProfileStore& content) { content.lastSelectedProfileId = profile_id; });
}

Task<ClientSettings> load_client_settings(const Store& store) {
    co_return store.load().clientSettings.value;
}

Task<> save_client_settings(Store& store, ClientSettings settings) {
    return store.update([settings = std::move(settings)](ProfileStore& content) {
        replace_declared(content.clientSettings.value, settings);
    });
}

} // namespace

void add_store_commands(Commands& commands) {
    commands.queued("list_connection_profiles", list_connection_profiles);
    commands.queued("save_connection_profile", save_connection_profile, "profile");
    commands.queued("delete_connection_profile", delete_connection_profile, "profileId");
    commands.queued("load_last_selected_profile_id", load_last_selected_profile_id);
    commands.queued("save_last_selected_profile_id", save_last_selected_profile_id, "profileId");
    commands.queued("load_client_settings", load_client_settings);
    commands.queued("save_client_settings", save_client_settings, "settings");
}

} // namespace tarn
