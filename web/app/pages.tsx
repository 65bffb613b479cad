import type { ReactNode } from "react";
import { ChangePasswordPage, LoginPage, OwnerBootstrapPage, SignInRequiredPanel, UsersAndRolesPage } from "../accounts";
import { BackupsPage } from "../backups";
import { AuditPage, ConsolePage, LogsPage } from "../console";
import { EventsSignalCard, EventsWorkspace } from "../events";
import { ClientSettingsPage, ServerProfilesPage } from "../profiles";
import { GameServerSettingsPage, InstallWorkflow, ManagedServerSettingsPage } from "../provisioning";
import { DashboardPage } from "../runtime";
import { navigateTo, type RouteKey, shellEntryOf, useRoute, useSignedIn } from "../shell";

const pages: Partial<Record<RouteKey, ReactNode>> = {
  profiles: <ServerProfilesPage />,
  "client-settings": <ClientSettingsPage />,

  login: <LoginPage />,
  "owner-bootstrap": <OwnerBootstrapPage />,
  "change-password": <ChangePasswordPage />,
  operators: <UsersAndRolesPage />,

  dashboard: (
    <DashboardPage>
      <EventsSignalCard />
    </DashboardPage>
  ),
  events: <EventsWorkspace />,

  backups: <BackupsPage />,

  install: <InstallWorkflow />,
  settings: <GameServerSettingsPage />,
  "server-settings": <ManagedServerSettingsPage />,

  console: <ConsolePage />,
  logs: <LogsPage />,
  audit: <AuditPage onOpenPlayer={() => navigateTo("players")} />,
};

export function CurrentPage() {
  const route = useRoute();
  const signedIn = useSignedIn();
  return shellEntryOf(route) && !signedIn ? <SignInRequiredPanel /> : pages[route];
}
