import type { EventTypeEntry, TokenDescription } from "../../../web/events/api/records";

const token = (
  name: string,
  category: string,
  description: string,
  example: string,
  more?: Partial<TokenDescription>,
) => ({ name, kind: "string", nullable: false, category, description, example, required: true, ...more }) as const;

const optional = { required: false, nullable: true };

function objectToken(
  name: string,
  category: string,
  description: string,
  children: TokenDescription[],
): TokenDescription {
  const detailLines = children.map((child) => `${name}.${child.name}: ${child.description}`);
  return { name, kind: "object", nullable: false, category, description, required: true, children, detailLines };
}

const person = (name: string, description: string) =>
  objectToken(name, name.slice(1), description, [
    { name: "name", kind: "string", description: "The name shown in the game." },
    { name: "uid", kind: "string", description: "The player's id in this world." },
    { name: "platformId", kind: "string", nullable: true, description: "The Steam or Xbox account." },
    { name: "level", kind: "number", nullable: true, description: "The level at the last roster refresh." },
  ]);

const playerTokens = [
  person("$player", "The player whom the event concerns."),
  token("$player_name", "player", "The player's name.", "Zoe", { deprecated: true, replacedBy: "$player.name" }),
  token("$players_online", "game_server", "How many players are online.", "7", { ...optional, kind: "number" }),
];

export const globalVariables: TokenDescription[] = [
  token("$event_type", "event", "The key of the event type that started the script.", "player.join"),
  token("$event_id", "event", "A unique id of this occurrence.", "evt_01HZX4"),
  token("$occurred_at", "time", "When the event happened, in UTC.", "2026-03-14T19:02:11Z"),
  token("$server_instance_id", "server", "The id of this TARN server.", "palworld-main"),
  token("$server_name", "game_server", "The name in the game's server list.", "Driftwood Isle", optional),
  {
    name: "$payload",
    kind: "object",
    category: "payload",
    description: "The event as the parser produced it.",
    required: true,
    detailLines: ["$payload.message is the matched log line.", "$payload.source names the log that it came from."],
  },
];

const eventType = (entry: Omit<EventTypeEntry, "payloadSchemaVersion" | "supportsScripting">): EventTypeEntry => ({
  payloadSchemaVersion: 1,
  supportsScripting: true,
  ...entry,
});

export const eventTypes = (): EventTypeEntry[] => [
  eventType({
    key: "player.join",
    displayName: "Player joined",
    category: "player",
    description: "A player has finished connecting and entered the world.",
    parserMatch: "[LOG] <name> joined the server. (User id: <id>)",
    tokens: [
      ...playerTokens,
      token("$first_visit", "player", "Whether the player is new here.", "true", { kind: "bool" }),
    ],
    templates: [
      {
        name: "Greet newcomers",
        description: "Welcome a player on their first visit.",
        script: 'IF $first_visit THEN\n  sendGlobalMessage("Say hello to {{$player.name}}!")\nEND\n',
      },
    ],
  }),
  eventType({
    key: "player.leave",
    displayName: "Player left",
    category: "player",
    description: "A player has disconnected or was removed.",
    parserMatch: "[LOG] <name> left the server. (User id: <id>)",
    tokens: [
      ...playerTokens,
      token("$session_minutes", "time", "How long the player stayed.", "94", { ...optional, kind: "number" }),
    ],
    templates: [],
  }),
  eventType({
    key: "player.chat",
    displayName: "Chat message",
    category: "chat",
    description: "A player has written in one of the game's chat channels.",
    parserMatch: "[CHAT] <name> <message>",
    tokens: [
      ...playerTokens,
      token("$chat_content", "chat", "The message as it was typed.", "!help where is the merchant?"),
      token("$chat_channel", "channel", "Global, Guild or Say.", "Global", optional),
      token("$chat_mentions", "chat", "The players named in the message.", "", {
        kind: "array",
        supportedScriptVersions: ["KV.v2"],
      }),
    ],
    templates: [],
  }),
  eventType({
    key: "player.killed",
    displayName: "Player killed",
    category: "player",
    description: "A player has been defeated by another player.",
    parserMatch: "[LOG] <victim> was killed by <killer>",
    tokens: [person("$victim", "The player who was defeated."), person("$killer", "The player who won.")],
    templates: [],
  }),
  eventType({
    key: "game_server.started",
    displayName: "Game server started",
    category: "game_server",
    description: "The game server accepts players.",
    parserMatch: "Running Palworld dedicated server on :<port>",
    tokens: [token("$game_version", "game_server", "The version of the game server.", "v0.6.4.76421")],
    templates: [
      {
        name: "Count every start",
        description: "Keep a shared counter of starts.",
        script: "SET global.starts = global.starts + 1\n",
      },
    ],
  }),
  eventType({
    key: "game_server.crashed",
    displayName: "Game server crashed",
    category: "game_server",
    description: "The game server's process has ended without being asked to.",
    parserMatch: "process exit with a non-zero code",
    tokens: [token("$exit_code", "game_server", "The process's exit code.", "3", { kind: "number" })],
    templates: [],
  }),
  eventType({
    key: "backup.completed",
    displayName: "Backup completed",
    category: "backup",
    description: "A backup has been written to all of its destinations.",
    parserMatch: "backup job succeeded",
    tokens: [token("$backup_size_mb", "server", "The size of the archive.", "412", { kind: "number" })],
    templates: [],
  }),
  {
    key: "system.heartbeat",
    displayName: "Heartbeat",
    category: "system",
    description: "Internal: the supervisor is alive.",
    parserMatch: "internal timer",
    payloadSchemaVersion: 2,
    supportsScripting: false,
    tokens: [],
    templates: [],
  },
];
