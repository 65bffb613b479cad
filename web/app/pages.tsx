import type { ReactNode } from "react";
import { ChangePasswordPage, LoginPage, OwnerBootstrapPage, SignInRequiredPanel, UsersAndRolesPage } from "../accounts";
import { BackupsPage } from "../backups";
import { AuditPage, ConsolePage, LogsPage } from "../console";
import { EventsExportPage, EventsImportReviewPage, EventsSignalCard, EventsWorkspace } from "../events";
import { PlayersPage, selectPlayer } from "../players";
import { ClientSettingsPage, ServerProfilesPage } from "../profiles";
import { GameServerSettingsPage, InstallWorkflow, ManagedServerSettingsPage } from "../provisioning";
import { DashboardPage } from "../runtime";
import { SchedulesPage } from "../schedules";
import { navigateTo, type RouteKey, shellEntryOf, useRoute, useSignedIn } from "../shell";

function openInPlayers(playerId: string) {
  navigateTo("players");
  void selectPlayer(playerId);
}

const pages: Record<RouteKey, ReactNode> = {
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
  "events-export": <EventsExportPage />,
  "events-import-review": <EventsImportReviewPage />,

  players: <PlayersPage />,
  backups: <BackupsPage />,
  schedules: <SchedulesPage />,

  install: <InstallWorkflow />,
  settings: <GameServerSettingsPage />,
  "server-settings": <ManagedServerSettingsPage />,

  console: <ConsolePage />,
  logs: <LogsPage />,
  audit: <AuditPage onOpenPlayer={openInPlayers} />,
};

export function CurrentPage() {
  const route = useRoute();
  const signedIn = useSignedIn();
  return shellEntryOf(route) && !signedIn ? <SignInRequiredPanel /> : pages[route];
}
