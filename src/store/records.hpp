#pragma once

#include "json/record.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarn {

/// One saved server connection. Nothing in it is checked until a request is built from it.
struct ConnectionProfile {
    std::string id;
    std::string label;
    std::string baseUrl;
    std::optional<std::string> pinnedServerIdentity;
    json::OtherMembers otherMembers;
};
TARN_RECORD(ConnectionProfile, id, label, baseUrl, pinnedServerIdentity, otherMembers)

/// The user's preferences. The page restricts the texts and bounds the width; the store keeps what it is given.
struct ClientSettings {
    bool rememberLastSelectedProfile = true;
    bool autoRestoreSession = true;
    bool autoAcceptFirstUseTrust = true;
    bool autoOpenActiveLog = true;
    json::Defaulted<std::string> navigationTabDisplay{"icon-only"};
    json::Defaulted<std::string> eventStatusFilter{"show-all"};
    json::Defaulted<std::string> eventCategoryFilter{"__all_events__"};
    json::Defaulted<std::string> eventListViewStyle{"grouped"};
    json::Defaulted<std::string> eventEditorLayout{"workspace"};
    json::Defaulted<std::uint32_t> eventsListPanelWidth{352};
    json::OtherMembers otherMembers;
};
TARN_RECORD(ClientSettings, rememberLastSelectedProfile, autoRestoreSession, autoAcceptFirstUseTrust, autoOpenActiveLog,
            navigationTabDisplay, eventStatusFilter, eventCategoryFilter, eventListViewStyle, eventEditorLayout,
            eventsListPanelWidth, otherMembers)

inline ClientSettings default_client_settings() {
    return {};
}

/// The content of profiles.json. As constructed, it stands for a file that does not exist yet.
struct ProfileStore {
    std::vector<ConnectionProfile> profiles;
    std::optional<std::string> lastSelectedProfileId;
    /// By profile id: sealed, unless the file was written by other hands.
    json::Defaulted<std::map<std::string, std::string>> refreshTokens;
    json::Defaulted<ClientSettings> clientSettings{default_client_settings()};
    /// Those of a later version, which an earlier one keeps as they are.
    json::OtherMembers otherMembers;
};
TARN_RECORD(ProfileStore, profiles, lastSelectedProfileId, refreshTokens, clientSettings, otherMembers)

} // namespace tarn
