import { Server, SlidersHorizontal } from "lucide-react";
import { declarePage } from "../shell";
import { ClientSettingsPage } from "./ClientSettingsPage";
import { ServerProfilesPage } from "./ServerProfilesPage";

// The first screens: their code comes with the start-up's.

export const serverProfilesPage = declarePage({
  route: "profiles",
  title: "Server Profiles",
  entry: { group: "client", label: "Server Profiles", icon: Server, accent: "info", availability: "always" },
  page: ServerProfilesPage,
});

export const clientSettingsPage = declarePage({
  route: "client-settings",
  title: "Client Settings",
  entry: {
    group: "client",
    label: "Client Settings",
    icon: SlidersHorizontal,
    accent: "primary",
    availability: "profile",
  },
  page: ClientSettingsPage,
});
