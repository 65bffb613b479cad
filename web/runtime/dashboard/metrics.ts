import { Activity, Clock, Info, Users } from "lucide-react";
import type { ServerStatusResponse } from "../../bridge";
import { formatUptime } from "../status";
import type { Reading } from "./DashboardSignalCard";

const lowestGoodFps = 20;
const highestGoodFrameTimeMs = 50;

export function metricsOf({ version, dashboard }: ServerStatusResponse): Reading[] {
  const { playersOnline, maxPlayers, fps, frameTimeMs, uptimeSeconds } = dashboard;
  return [
    {
      label: "Version",
      value: version || "n/a",
      tone: "info",
      icon: Info,
      detail: "Reported by the live status endpoint.",
    },
    {
      label: "Players online",
      value: playersOnline,
      tone: playersOnline > 0 ? "success" : "info",
      icon: Users,
      detail: maxPlayers === null ? "Maximum player capacity unavailable." : `of ${maxPlayers} available slots`,
    },
    {
      label: "Max players",
      value: maxPlayers ?? "n/a",
      tone: "info",
      icon: Users,
      detail: "Configured player capacity.",
    },
    {
      label: "Server FPS",
      value: fps ?? "n/a",
      tone: fps !== null && fps < lowestGoodFps ? "warning" : "success",
      icon: Activity,
      detail: "Higher is generally better.",
    },
    {
      label: "Frame time",
      value: frameTimeMs === null ? "n/a" : `${frameTimeMs.toFixed(2)} ms`,
      tone: frameTimeMs !== null && frameTimeMs > highestGoodFrameTimeMs ? "warning" : "info",
      icon: Activity,
      detail: "Lower frame time usually means smoother server performance.",
    },
    {
      label: "Uptime",
      value: formatUptime(uptimeSeconds),
      tone: "info",
      icon: Clock,
      detail: "Elapsed time since the current runtime started.",
    },
  ];
}
