import { kindOf } from "./dry-run";
import type { Events, StoredEvent } from "./events";

const ago = (minutes: number) => new Date(Date.now() - minutes * 60_000).toISOString();
const script = (...lines: string[]) => `${lines.join("\n")}\n`;

const succeeded = (minutes: number, lastSuccessfulSummary: string) => ({
  lastExecutionStatus: "success",
  lastExecutionAt: ago(minutes),
  lastSuccessfulAt: ago(minutes),
  lastSuccessfulSummary,
});

const definitions = (): (Partial<StoredEvent> & { name: string })[] => [
  {
    name: "Chat commands",
    eventTypeKey: "player.chat",
    description: "Answers !help, !rules and !discord in the global chat.",
    script: script(
      "# Commands that every player may use.",
      "SET local.message = lower(trim($chat_content))",
      "",
      'IF starts_with(local.message, "!help") THEN',
      '  announce("Commands: !help, !rules, !discord")',
      "  SET global.help_requests = global.help_requests + 1",
      '  log(format("Help requested by {0}", $player.name))',
      'ELSE IF local.message == "!rules" THEN',
      '  announce("No raiding offline bases. Be kind.")',
      "  wait(1500)",
      '  @broadcast "The full rules are pinned on Discord."',
      'ELSE IF local.message == "!discord" THEN',
      '  announce("Ask an admin for an invite, {{$player.name}}!")',
      "END",
    ),
    ...succeeded(4, "1 message sent, 1 global changed"),
  },
  {
    name: "Alert staff on reports",
    eventTypeKey: "player.chat",
    order: 1,
    description: "Forwards messages that call for an admin to the staff channel.",
    script: script(
      'IF contains(lower($chat_content), "admin") THEN',
      '  discord_embed("staff", "Chat Alert", format("{0}: {1}", $player_name, $chat_content), "#ff8800")',
      "END",
    ),
    ...succeeded(1500, "1 embed posted"),
    lastExecutionStatus: "runtime_error",
    lastExecutionAt: ago(47),
    lastExecutionError: 'Discord channel key "staff" is not configured.',
  },
  {
    name: "Dice roll",
    eventTypeKey: "player.chat",
    order: 2,
    description: "Work in progress: !roll throws a die.",
    script: script(
      'IF $chat_content == "!roll"',
      "  SET local.roll = random(1, 6)",
      '  announce(format("{0} rolled a {1}", $player_name, local.roll))',
    ),
  },
  {
    name: "Welcome message",
    source: "FENN",
    description: "Greets each player who enters the world.",
    script: script('sendGlobalMessage(format("Welcome, {0}!", $player.name))'),
    ...succeeded(12, "1 message sent"),
  },
  {
    name: "Starter tips for newcomers",
    order: 1,
    description: "Gives first-time players a moment to load, then points them to the help command.",
    script: script(
      "IF $first_visit THEN",
      "  wait(30000)",
      '  announce("New here, {{$player.name}}? Type !help to get started.")',
      "  SET global.newest_player = $player.name",
      "END",
    ),
    ...succeeded(310, "1 message sent"),
    lastExecutionStatus: "waiting",
    lastExecutionAt: ago(0.2),
  },
  {
    name: "Legacy join broadcast",
    source: "FENN",
    order: 2,
    enabled: false,
    retiredUnsupported: true,
    scriptVersion: "fenn5.v2",
    description: "Replaced by the welcome message.",
    script: script('@broadcast "{{$player.name}} joined"'),
  },
  {
    name: "Discord: Player left",
    eventTypeKey: "player.leave",
    description: "Posts to the activity channel when a player leaves.",
    script: script('discord_embed("activity", "", format("{0} left the server", $player.name))', "refresh_status()"),
    ...succeeded(26, "1 embed posted"),
  },
  {
    name: "PvP kill feed",
    eventTypeKey: "player.killed",
    enabled: false,
    description: "Switched on for the PvP weekends only.",
    script: script('announce("{{$killer.name}} defeated {{$victim.name}}")'),
  },
  {
    name: "Record the running version",
    eventTypeKey: "game_server.started",
    script: script("SET global.starts = global.starts + 1", "SET local.info = @@(3s)info", "log(local.info)"),
    ...succeeded(540, "1 line logged, 1 global changed"),
  },
  {
    name: "Page the admins after a crash",
    eventTypeKey: "game_server.crashed",
    source: "FENN",
    description: "Posts the exit code to the staff channel.",
    script: script('discord_embed("staff", "Server crashed", format("Exit code {0}", $exit_code), "#ef4444")'),
  },
  {
    name: "Raid boss countdown",
    eventTypeKey: "mod.raid_started",
    description: "Written for a mod that is no longer installed.",
    script: script('announce("A raid begins in one minute!")'),
  },
];

const chat = (name: string, content: string) => ({
  summary: `${name}: ${content}`,
  tokens: { "$player.name": name, $chat_content: content, $chat_channel: "Global" },
});

/** A server whose owner has used events for a while: every state that a definition can be in occurs. */
export function addDemoEvents(events: Events): void {
  const { library } = events;
  library.addFunction({
    name: "announce",
    description: "Sends a message to all players, with the server's prefix.",
    script: script("FUNCTION announce(text)", '  RETURN sendGlobalMessage("[Driftwood] {{local.text}}")', "END"),
  });
  library.addFunction({
    name: "refresh_status",
    description: "Shows the number of players as the Discord bot's activity.",
    script: script(
      "FUNCTION refresh_status()",
      "  wait(2000)",
      '  discord_status("watching", format("{0} players on {1}", count(getLivePlayerRoster().items), $server_name))',
      "END",
    ),
  });
  library.addFunction({
    name: "is_veteran",
    enabled: false,
    script: script("FUNCTION is_veteran(level)", "  RETURN local.level >= 50", "END"),
  });

  const writerOf = (name: string) => events.definitions.find((event) => event.script.includes(`global.${name} =`))?.id;
  for (const fields of definitions()) events.add(fields);
  library.globals = Object.entries({ help_requests: "128", newest_player: "Mossanda_Fan", starts: "41", motd: "" }).map(
    ([name, displayValue], at) => ({
      name,
      displayValue,
      kind: kindOf(displayValue),
      updatedAt: ago(4 + at * 260),
      updatedByEventDefinitionId: writerOf(name),
    }),
  );

  const captured = {
    "player.chat": [chat("Zoe", "!help"), chat("Axel", "!rules"), chat("Lily", "is an admin around?")],
    "player.join": [
      { summary: "Mossanda_Fan joined", tokens: { "$player.name": "Mossanda_Fan", $first_visit: "true" } },
    ],
  };
  for (const [key, list] of Object.entries(captured)) {
    events.snapshots[key] = list.map((entry, at) => ({ id: `${key}-${at}`, occurredAt: ago(4 + at * 21), ...entry }));
  }
}
