import type { Permission } from "../accounts/permissions";

const watching: Permission[] = ["server.view", "players.view", "logs.view", "console.view", "events.view"];
const moderating: Permission[] = [
  "players.kick",
  "players.ban",
  "players.unban",
  "chat.view",
  "chat.send",
  "audit.view",
];
const keepingBackups: Permission[] = ["backups.view", "backups.create", "backups.manage", "backups.delete"];

export const staff: { role: string; permissions: Permission[]; members: string[] }[] = [
  { role: "Moderator", permissions: [...watching, ...moderating], members: ["mira", "tomasz"] },
  {
    role: "Caretaker",
    permissions: [...watching, ...keepingBackups, "server.start", "server.stop", "server.restart", "server.save"],
    members: ["jonas"],
  },
  { role: "Viewer", permissions: watching, members: ["stream-overlay"] },
];

/** Name, level, and hours since the last visit: 0 is online now. */
export const regulars: [name: string, level: number, hoursAway: number][] = [
  ["Juniper", 52, 0],
  ["Oakhart", 47, 0],
  ["Мирослава", 38, 0],
  ["SirWoolington", 29, 0],
  ["Noémie", 44, 0],
  ["pebble_42", 11, 0],
  ["Kestrel", 55, 0],
  ["Björn", 33, 2],
  ["LanternFish", 21, 7],
  ["Marigold", 50, 19],
  ["two_left_boots", 8, 30],
  ["Ash & Ember", 41, 76],
  ["xX_Raider_Xx", 26, 122],
];

export const chatter = [
  "Anyone up for the tower boss after dinner?",
  "Selling ore at the lake base, bring your own cart",
  "who left the gate open",
  "Found a lucky one by the waterfall!",
  "brb, hatching eggs",
  "Supply drop just landed north of the desert",
  "Does anyone have spare cake? Asking for my ranch",
  "gg, that raid nearly had us",
  "The new bridge is done, come and look",
];

export const tasks = [
  {
    name: "Nightly world save",
    description: "Saves the world while the island is quiet.",
    script: '@Save\nlog("Nightly save done.")\n',
    recurrence: { type: "daily", at: "04:00" },
  },
  {
    name: "Rules reminder",
    description: "A friendly line in the chat, four times an hour.",
    script: "@Broadcast Be kind, and do not build on ore spots.\n",
    recurrence: { type: "cron", cronExpression: "*/15 * * * *" },
  },
  {
    name: "Raid night announcement",
    description: "Calls everyone together on Wednesdays and Saturdays.",
    script: '# The raid begins half an hour later.\n@Broadcast Raid night! Meet at the lake base.\nlog("Announced.")\n',
    recurrence: { type: "weekly", at: "19:30", daysOfWeek: [3, 6] },
  },
  {
    name: "Monthly player list",
    description: "Writes who is online to the log.",
    script: "set local.players = @@ShowPlayers\nlog(local.players)\n",
    enabled: false,
    recurrence: { type: "monthly", at: "12:00", dayOfMonth: 1 },
  },
];
