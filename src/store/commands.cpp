#include "store/commands.hpp"

#include "bridge/commands.hpp"
#include "store/profile_server.hpp"
#include "store/store.hpp"

#include <algorithm>

namespace tarn {
namespace {

std::vector<ConnectionProfile> list_connection_profiles(const Store& store) {
    return store.load().profiles;
}

void save_connection_profile(Store& store, const ConnectionProfile& profile) {
    store.update([&](ProfileStore& content) {
        const auto saved = std::ranges::find(content.profiles, profile.id, &ConnectionProfile::id);
        if (saved == content.profiles.end()) {
            content.profiles.push_back(profile);
            return;
        }
        // Another address or identity may be another server, which must never be sent the last one's refresh token.
        if (!names_same_server(*saved, profile))
            content.refreshTokens.value.erase(profile.id);
        *saved = profile;
    });
}

void delete_connection_profile(Store& store, const std::string& profile_id) {
    store.delete_profile(profile_id);
}

std::optional<std::string> load_last_selected_profile_id(const Store& store) {
    return store.load().lastSelectedProfileId;
}

void save_last_selected_profile_id(Store& store, const std::optional<std::string>& profile_id) {
    store.update([&](ProfileStore& content) { content.lastSelectedProfileId = profile_id; });
}

ClientSettings load_client_settings(const Store& store) {
    return store.load().clientSettings.value;
}

void save_client_settings(Store& store, const ClientSettings& settings) {
    store.update([&](ProfileStore& content) { content.clientSettings.value = settings; });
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
