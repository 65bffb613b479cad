import { Download, Settings } from "lucide-react";
import { declarePage, pageChunk } from "../shell";

export const installWorkflow = declarePage({
  route: "install",
  title: "Install",
  permission: "server.view",
  entry: { group: "server", label: "Install", icon: Download, accent: "folder" },
  chunk: pageChunk(async () => (await import("./install/InstallWorkflow")).InstallWorkflow),
});

export const gameServerSettingsPage = declarePage({
  route: "settings",
  title: "Game Server Settings",
  permission: "config.view",
  entry: { group: "game", label: "Settings", tooltipLabel: "Game Server Settings", icon: Settings, accent: "primary" },
  chunk: pageChunk(async () => (await import("./settings/GameServerSettingsPage")).GameServerSettingsPage),
});

export const managedServerSettingsPage = declarePage({
  route: "server-settings",
  title: "TARN Server Settings",
  permission: "config.edit",
  entry: { group: "server", label: "Settings", tooltipLabel: "TARN Server Settings", icon: Settings, accent: "info" },
  chunk: pageChunk(async () => (await import("./settings/ManagedServerSettingsPage")).ManagedServerSettingsPage),
});
