import { Save } from "lucide-react";
import { declarePage, pageChunk } from "../shell";

export const backupsPage = declarePage({
  route: "backups",
  title: "Backups",
  permission: "backups.view",
  entry: { group: "game", label: "Backups", icon: Save, accent: "success" },
  chunk: pageChunk(async () => (await import("./BackupsPage")).BackupsPage),
});
