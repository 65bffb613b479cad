import { randomInt } from "node:crypto";
import { minutes, timestamp } from "../core/clock";
import type { StandIn } from "../stand-in";
import { chatter } from "./demo-cast";

const oneOf = <Item>(items: Item[]) => items[Math.floor(Math.random() * items.length)];

/** One moment on the island: players come, go, walk and talk, and what is due gets done. */
export function liveAMoment(server: StandIn): void {
  const { runtime, players, schedules } = server;
  runDueBackup(server);
  for (const task of schedules.tasks) if (task.nextRunAt && task.nextRunAt <= timestamp()) schedules.run(task);
  if (!runtime.isUp) return;

  runtime.fps = randomInt(54, 61);
  for (const player of players.online) {
    const [x, y] = player.location;
    player.location = [x + randomInt(-900, 900), y + randomInt(-900, 900)];
    player.ping = Math.max(9, player.ping + Math.random() * 4 - 2);
    player.lastSeenAt = timestamp();
  }

  const roll = randomInt(10);
  const present = oneOf(players.online);
  const absent = oneOf(players.all.filter((player) => player.hasHistory && !player.isOnline && !player.isBanned));
  if (absent && roll < (players.online.length < 5 ? 6 : 1)) {
    players.setOnline(absent, true);
    server.console.print("server", `${absent.name} joined the server.`);
  } else if (present && roll === 6) {
    players.setOnline(present, false);
    server.console.print("server", `${present.name} left the server.`);
  } else if (present && roll > 6) {
    const line = `LogChat: <${present.name}> ${oneOf(chatter)}`;
    server.logs.write(line);
    server.console.print("server", line);
  }
}

function runDueBackup({ backups, installation }: StandIn): void {
  const { enabled, intervalMinutes } = backups.settings;
  const last = backups.items[0]?.createdAt ?? "";
  if (enabled && installation.hasSettingsFile && last <= timestamp(-intervalMinutes * minutes)) backups.create(null);
}
