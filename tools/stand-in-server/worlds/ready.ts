import type { StandIn } from "../stand-in";

export function arrangeReady({ directory, installation }: StandIn): void {
  directory.addUser({ username: "owner" });
  installation.root = "D:\\Palworld\\Server";
  installation.steamCmdRoot = "D:\\SteamCMD";
  installation.disk.game.add(installation.root);
  installation.disk.settings.add(installation.root);
  installation.disk.steamCmd.add(installation.steamCmdRoot);
}
