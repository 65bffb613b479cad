import type { StandIn } from "../../../tools/stand-in-server";
import type { ClientSettings } from "../../../web/bridge/records.generated";
import { Headless } from "../headless";
import type { Desktop } from "./desktop";

/** Leaves a saved session on a desktop with a keyring, with which the product goes to the dashboard by itself. */
export async function saveSignIn(desktop: Desktop, { profile, owner }: StandIn, settings?: Partial<ClientSettings>) {
  const client = new Headless({ home: desktop.home, env: desktop.keyring?.env });
  await client.commands.save_connection_profile(profile);
  await client.commands.save_last_selected_profile_id(profile.id);
  await client.commands.save_client_settings({ ...(await client.commands.load_client_settings()), ...settings });
  await client.commands.login_owner(profile, owner.username, owner.password);
  await client.stop();
}
