import type { BuiltInFunction } from "../../../web/events/api/records";

const rows: [category: string, signature: string, description: string, example?: string][] = [
  ["action", "log(message)", "Writes a line to the event log.", 'log("Hello {{$player.name}}")'],
  ["action", "wait(milliseconds)", "Suspends this run of the script for up to a minute.", "wait(1500)"],
  ["string", "format(template, ...values)", "Fills {0}, {1} and so on.", 'format("{0} joined", $player.name)'],
  ["string", "lower(text)", "The text in small letters.", "lower($chat_content)"],
  ["string", "upper(text)", "The text in capitals."],
  ["string", "trim(text)", "The text without white space at its ends."],
  ["string", "contains(text, part)", "Whether the part occurs in the text.", 'contains($chat_content, "admin")'],
  ["string", "starts_with(text, prefix)", "Whether the text begins with the prefix."],
  ["logic", "empty(value)", "Whether the value is null, blank or without entries."],
  ["conversion", "number(value)", "The value as a number, or null.", 'number("42")'],
  ["math", "round(value)", "The nearest whole number."],
  ["math", "random(lowest, highest)", "A whole number between the two, both included.", "random(1, 6)"],
  ["lookup", "get(container, key)", "A field of an object or an entry of an array.", 'get(local.items, "0")'],
  ["lookup", "count(value)", "The length of a text or an array, or the number of an object's fields."],
  ["wrapper", "getLivePlayerRoster()", "The players who are online now."],
  ["wrapper", "resolvePlayerIdentity(target)", "Finds a player by id or name.", "resolvePlayerIdentity($player.uid)"],
  ["wrapper", "sendGlobalMessage(message)", "Announces a message to all players."],
  ["wrapper", "sendPrivateSystemMessage(target, message)", "Sends a message to one player."],
  ["discord", "discord_embed(channel, title, description, ...options)", "Posts an embed through the Discord bot."],
  ["discord", "discord_status(kind, text)", "Sets the Discord bot's activity.", 'discord_status("clear")'],
];

export const builtInFunctions: BuiltInFunction[] = rows.map(([category, signature, description, example]) => ({
  name: signature.slice(0, signature.indexOf("(")),
  category,
  signature,
  description,
  example,
}));
