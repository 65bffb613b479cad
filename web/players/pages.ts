import { Users } from "lucide-react";
import { declarePage, pageChunk } from "../shell";

export const playersPage = declarePage({
  route: "players",
  title: "Players",
  permission: "players.view",
  entry: { group: "game", label: "Players", icon: Users, accent: "success" },
  chunk: pageChunk(async () => (await import("./PlayersPage")).PlayersPage),
});
