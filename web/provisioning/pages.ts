import { pageChunk } from "../shell";

export const installWorkflow = pageChunk(async () => (await import("./install/InstallWorkflow")).InstallWorkflow);
export const gameServerSettingsPage = pageChunk(
  async () => (await import("./settings/GameServerSettingsPage")).GameServerSettingsPage,
);
export const managedServerSettingsPage = pageChunk(
  async () => (await import("./settings/ManagedServerSettingsPage")).ManagedServerSettingsPage,
);
