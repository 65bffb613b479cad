/** The usage notes of the built-in functions that need more than their signature. */
export const functionGuideTexts = {
  count: {
    note1: "count(...) returns a string length, an array length, or the number of fields on an object.",
    note2:
      "Use it with dot notation such as count(local.roster.items) when you need the size of a wrapper result collection.",
  },
  get: {
    note1:
      'get(container, key) reads an object field by name or an array entry by zero-based index text such as "0". Object fields can also be read with dot notation such as local.result.ok.',
    note2:
      "Missing keys, invalid indexes, and out-of-range indexes return null, so pair it with empty(...) or an explicit check when needed.",
  },
  getLivePlayerRoster: {
    note1:
      "getLivePlayerRoster() returns an object with ok, count, liveDataStatus, liveDataSummary, refreshedAtUtc, and items.",
    note2:
      "Each items entry includes playerId, canonicalPlayerId, displayName, latestPlatformId, rowKind, freshness, online/ban flags, timestamps, and live metrics when available.",
  },
  resolvePlayerIdentity: {
    note1:
      "resolvePlayerIdentity(target) returns ok, matched, ambiguous, query, liveDataStatus, liveDataSummary, refreshedAtUtc, and identity fields when a player match is found.",
    note2:
      "It can match canonical player IDs, live player IDs, platform IDs, and visible player display names from the current roster/history model.",
  },
  sendGlobalMessage: {
    note1:
      "sendGlobalMessage(message) returns a wrapper result object with ok, action, backend, message, preview, and an optional response field after a live send.",
    note2:
      "Preview mode reports success without sending anything to the server, so check local.result.preview if your script needs to branch on that behavior.",
  },
  sendPrivateSystemMessage: {
    note1:
      "sendPrivateSystemMessage(target, message) returns the standard wrapper result shape plus target, message, and preview fields.",
    note2:
      "The current build still reports not_implemented for this transport, so branch on local.result.ok or inspect local.result.errorCode before assuming delivery.",
  },
} as const;

/** The language cards. Their sentences are cut into pieces because code stands between them. */
export const quickReferenceTexts = {
  and: "and",
  or: "or",

  objectsTitle: "Objects & dot notation quick reference",
  objectsBodyPrefix: "and",
  objectsBodyMiddle: "are objects in",
  objectsBodySuffix:
    "Read nested values with dot notation, and chain member access off wrapper results such as resolvePlayerIdentity(...).matched or getLivePlayerRoster().items.",
  objectsNullNote:
    "Missing keys and non-object parents resolve to null instead of failing, so pair optional paths with empty(...) or an explicit check.",
  objectsLocalsNote:
    "Nested locals are created on demand, so set local.stats.chat.count = 1 works without creating local.stats first. Assigning through an existing scalar is rejected.",
  objectsFooterPrefix: "Globals stay scalar-only:",
  objectsFooterMiddle: "is rejected. Arrays have no bracket indexing — use",
  objectsFooterSuffix: "instead.",

  stringTitle: "String rendering quick reference",
  stringBodyPrefix: "Quoted strings are literal by default in",
  stringBodyMiddle: "Use",
  stringBodySuffix: "only when you want to render a token, local, or global into displayed text.",
  stringExamplesMiddle: "stays literal,",
  stringExamplesMiddle2: "renders the value, and",
  stringExamplesSuffix: "renders the player name.",
  stringFooterPrefix: "Placeholders must be tight with no internal spaces. Write literal",
  stringFooterSuffix: "as",

  waitTitle: "Wait / delayed resume quick reference",
  waitBodyPrefix: "in",
  waitBodyMiddle:
    "suspends only the current script instance and then resumes from the next statement. One wait call can delay for up to",
  waitBodySuffix: "ms in the first release.",
  waitFooterPrefix: "Preview simulates suspend/resume instantly.",
  waitFooterMiddle: "commits earlier shared-state changes before the suspension, reloads",
  waitFooterSuffix: "on resume, and pending waits are dropped if TARN restarts or shuts down.",

  telnetTitle: "Telnet scripting quick reference",
  telnetBodyPrefix: "Use",
  telnetBodyMiddle: "for fire-and-forget telnet commands and",
  telnetBodySuffix: "when you need to capture a response into a script variable.",
  telnetFooter:
    "uses a 1-second response wait by default, queued requests can wait 5 seconds before they fail unsent, and an inline override like",
  telnetFooterSuffix: "changes only the active response wait time.",
  telnetFooter2Prefix:
    "TARN strips echoed command text, captures response lines until a short quiet window, joins multi-line results with",
  telnetFooter2Suffix:
    "and fails explicitly when there is no usable reply, the session disconnects, or capture limits are exceeded.",

  discordStatusTitle: "Discord status quick reference",
  discordStatusBodyPrefix: "updates the active Discord bot's live-session activity/custom status. Use",
  discordStatusBodyMiddle: "or",
  discordStatusBodySuffix: "to remove the current scripted status override.",
  discordStatusFooterPrefix: "Only activity/custom text is controlled in MVP, not online/idle/dnd state.",
  discordStatusFooterMiddle: "does not take text, repeated identical requests are skipped as no-ops, and",
  discordStatusFooterSuffix: "does not persist across reconnects.",

  discordEmbedTitle: "Discord embed quick reference",
  discordEmbedBodyPrefix: "sends an embed through the active Discord bot connection to a configured",
  discordEmbedBodyMiddle: "or a",
  discordEmbedBodySuffix: "and sends the embed only, without a separate plain-text message body.",
  discordEmbedFooterPrefix: "Description-only embeds are allowed. Trailing optional arguments may be omitted. Use",
  discordEmbedFooterMiddle: "for color, allow only",
  discordEmbedFooterSuffix:
    "URLs. If you need a later optional field after skipping an earlier one, keep an empty-string placeholder for the skipped slot.",
} as const;
