/*
 * Describes the player data that the server sends as JSON: roster rows with the actions open for
 * each, pages of history summaries, and one player's history with earlier names. Each struct is
 * followed by a `TARN_RECORD` line that names its members for the JSON code, so a member added to
 * a struct belongs in that list too. Optional members keep a value that is not known apart from a
 * real zero or an empty text.
 */
#pragma once

#include "json/record.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tarn {

struct PlayerRosterActions {
    bool canKick;
    bool canBan;
    bool canUnban;
};
TARN_RECORD(PlayerRosterActions, canKick, canBan, canUnban)

/// A player who is online, one whom the history remembers, or the subject of a stored ban.
struct PlayerRosterRow {
    std::string playerId;
    // Apart from `playerId`, since a row need not have an id in the history.
    std::optional<std::string> historyPlayerId;
    std::string displayName;
    // Plain text, as is `freshness`, so a value that this program has never heard of still fits.
    std::string rowKind;
    std::string freshness;
    bool isOnline;
    bool isBanned;
    bool hasHistoryDetail;
    std::optional<std::string> latestPlatformId;
    std::optional<std::string> latestIp;
    std::optional<std::int64_t> level;
    std::optional<double> ping;
    // Each coordinate is optional by itself: code that places a player on a map has to check both.
    std::optional<double> locationX;
    std::optional<double> locationY;
    std::optional<std::string> firstSeenAt;
    std::optional<std::string> lastSeenAt;
    bool lastKnownOnline;
    std::optional<std::string> banSubjectId;
    PlayerRosterActions actions;
};
TARN_RECORD(PlayerRosterRow, playerId, historyPlayerId, displayName, rowKind, freshness, isOnline, isBanned,
            hasHistoryDetail, latestPlatformId, latestIp, level, ping, locationX, locationY, firstSeenAt, lastSeenAt,
            lastKnownOnline, banSubjectId, actions)

struct PlayerRosterListResponse {
    json::ListOrEmpty<PlayerRosterRow> items;
    std::string liveDataStatus;
    std::optional<std::string> liveDataSummary;
    std::string refreshedAt;
};
TARN_RECORD(PlayerRosterListResponse, items, liveDataStatus, liveDataSummary, refreshedAt)

struct PlayerHistorySummary {
    std::string playerId;
    std::string latestDisplayName;
    std::optional<std::string> latestPlatformId;
    std::string firstSeenAt;
    std::string lastSeenAt;
    bool lastKnownOnline;
};
TARN_RECORD(PlayerHistorySummary, playerId, latestDisplayName, latestPlatformId, firstSeenAt, lastSeenAt,
            lastKnownOnline)

struct PlayerHistoryListResponse {
    json::ListOrEmpty<PlayerHistorySummary> items;
    // Goes back as the `cursor` of the next `list_player_history`. None means that there is no
    // further page to ask for.
    std::optional<std::string> nextCursor;
};
TARN_RECORD(PlayerHistoryListResponse, items, nextCursor)

struct PriorNameRecord {
    std::string displayName;
    std::string observedAt;
};
TARN_RECORD(PriorNameRecord, displayName, observedAt)

struct PlayerHistoryDetail {
    std::string playerId;
    std::string latestDisplayName;
    std::optional<std::string> latestPlatformId;
    std::string firstSeenAt;
    std::string lastSeenAt;
    bool lastKnownOnline;
    json::ListOrEmpty<PriorNameRecord> priorNames;
};
TARN_RECORD(PlayerHistoryDetail, playerId, latestDisplayName, latestPlatformId, firstSeenAt, lastSeenAt,
            lastKnownOnline, priorNames)

struct PlayerHistoryDetailResponse {
    PlayerHistoryDetail player;
};
TARN_RECORD(PlayerHistoryDetailResponse, player)

} // namespace tarn
