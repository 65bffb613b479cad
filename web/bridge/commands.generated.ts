// Written by `npm run generate` from the native declarations. Do not edit.

import type {
  ClientSettings,
  ConnectionProfile,
} from "./records.generated";

export interface Commands {
  delete_connection_profile: (profileId: string) => Promise<null>;
  list_connection_profiles: () => Promise<ConnectionProfile[]>;
  load_client_settings: () => Promise<ClientSettings>;
  load_last_selected_profile_id: () => Promise<string | null>;
  save_client_settings: (settings: ClientSettings) => Promise<null>;
  save_connection_profile: (profile: ConnectionProfile) => Promise<null>;
  save_last_selected_profile_id: (profileId?: string | null) => Promise<null>;
}

export const commandArguments = {
  delete_connection_profile: ["profileId"],
  list_connection_profiles: [],
  load_client_settings: [],
  load_last_selected_profile_id: [],
  save_client_settings: ["settings"],
  save_connection_profile: ["profile"],
  save_last_selected_profile_id: ["profileId"],
} as const;
