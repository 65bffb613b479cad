import type { ReactNode } from "react";
import { changePasswordPage, LoginPage, OwnerBootstrapPage, SignInRequiredPanel, usersAndRolesPage } from "../accounts";
import { backupsPage } from "../backups";
import { auditPage, consolePage, logsPage } from "../console";
import { EventsExportPage, EventsImportReviewPage, EventsSignalCard, EventsWorkspace } from "../events";
import { playersPage, selectPlayer } from "../players";
import { ClientSettingsPage, ServerProfilesPage } from "../profiles";
import { gameServerSettingsPage, installWorkflow, managedServerSettingsPage } from "../provisioning";
import { dashboardPage } from "../runtime";
import { schedulesPage } from "../schedules";
import { ChunkedPage, navigateTo, type RouteKey, shellEntryOf, useRoute, useSignedIn } from "../shell";

function openInPlayers(playerId: string) {
  navigateTo("players");
  void selectPlayer(playerId);
}

const pages: Record<RouteKey, ReactNode> = {
  profiles: <ServerProfilesPage />,
  "client-settings": <ClientSettingsPage />,

  login: <LoginPage />,
  "owner-bootstrap": <OwnerBootstrapPage />,
  "change-password": <ChunkedPage chunk={changePasswordPage} props={{}} />,
  operators: <ChunkedPage chunk={usersAndRolesPage} props={{}} />,

  dashboard: <ChunkedPage chunk={dashboardPage} props={{ children: <EventsSignalCard /> }} />,
  events: <EventsWorkspace />,
  "events-export": <EventsExportPage />,
  "events-import-review": <EventsImportReviewPage />,

  players: <ChunkedPage chunk={playersPage} props={{}} />,
  backups: <ChunkedPage chunk={backupsPage} props={{}} />,
  schedules: <ChunkedPage chunk={schedulesPage} props={{}} />,

  install: <ChunkedPage chunk={installWorkflow} props={{}} />,
  settings: <ChunkedPage chunk={gameServerSettingsPage} props={{}} />,
  "server-settings": <ChunkedPage chunk={managedServerSettingsPage} props={{}} />,

  console: <ChunkedPage chunk={consolePage} props={{}} />,
  logs: <ChunkedPage chunk={logsPage} props={{}} />,
  audit: <ChunkedPage chunk={auditPage} props={{ onOpenPlayer: openInPlayers }} />,
};

export function CurrentPage() {
  const route = useRoute();
  const signedIn = useSignedIn();
  return shellEntryOf(route) && !signedIn ? <SignInRequiredPanel /> : pages[route];
}
