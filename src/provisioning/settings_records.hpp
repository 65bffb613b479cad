#pragma once

#include "runtime/installation_records.hpp"
#include "json/record.hpp"

#include <string>

namespace tarn {

// Every save names the revision that its edit started from, so that the server can refuse to overwrite a newer one.

/// The game's own settings. `values` stays untyped, so settings of newer game versions reach the page.
struct ManagedSettingsDocumentResponse {
    std::string revision;
    std::string settingsPath;
    json::Compact values;
};
TARN_RECORD(ManagedSettingsDocumentResponse, revision, settingsPath, values)

/// The settings with which the TARN server supervises the game server.
struct ManagedServerSettingsDocumentResponse {
    std::string revision;
    json::Compact values;
};
TARN_RECORD(ManagedServerSettingsDocumentResponse, revision, values)

struct ServerSettingsDocumentResponse {
    ManagedSettingsDocumentResponse palworld;
    ManagedServerSettingsDocumentResponse managedServer;
};
TARN_RECORD(ServerSettingsDocumentResponse, palworld, managedServer)

struct ManagedSettingsUpdateInput {
    std::string baseRevision;
    json::Compact values;
};
TARN_RECORD(ManagedSettingsUpdateInput, baseRevision, values)

struct ManagedServerSettingsUpdateInput {
    std::string baseRevision;
    json::Compact values;
};
TARN_RECORD(ManagedServerSettingsUpdateInput, baseRevision, values)

struct ServerSettingsUpdateInput {
    ManagedSettingsUpdateInput palworld;
    ManagedServerSettingsUpdateInput managedServer;
};
TARN_RECORD(ServerSettingsUpdateInput, palworld, managedServer)

struct ManagedStartupArgsUpdateInput {
    std::string baseRevision;
    ManagedStartupArgsValues values;
};
TARN_RECORD(ManagedStartupArgsUpdateInput, baseRevision, values)

} // namespace tarn
