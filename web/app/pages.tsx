import { changePasswordPage, loginPage, ownerBootstrapPage, SignInRequiredPanel, usersAndRolesPage } from "../accounts";
import { backupsPage } from "../backups";
import { auditPage, consolePage, logsPage } from "../console";
import { eventsExportPage, eventsImportReviewPage, eventsPage } from "../events";
import { playersPage } from "../players";
import { clientSettingsPage, serverProfilesPage } from "../profiles";
import { gameServerSettingsPage, installWorkflow, managedServerSettingsPage } from "../provisioning";
import { dashboardPage } from "../runtime";
import { schedulesPage } from "../schedules";
import { pageOf, type RouteKey, shellEntryOf, useRoute, useSignedIn } from "../shell";
import { BannerActionButton, useStatusBanner } from "./StatusBanner";

/** Every page, each declared once by its feature; the navigation shows the entries in this order. */
export const pages = [
  serverProfilesPage,
  clientSettingsPage,
  loginPage,
  ownerBootstrapPage,
  changePasswordPage,
  managedServerSettingsPage,
  usersAndRolesPage,
  installWorkflow,
  schedulesPage,
  auditPage,
  dashboardPage,
  gameServerSettingsPage,
  eventsPage,
  eventsExportPage,
  eventsImportReviewPage,
  playersPage,
  consolePage,
  logsPage,
  backupsPage,
] as const;

declare module "../shell" {
  interface PageList {
    pages: typeof pages;
  }
}

/** Where the guard looks, in this order, for a route that the account may see. */
export const fallbackOrder: RouteKey[] = [
  "dashboard",
  "settings",
  "events",
  "players",
  "console",
  "logs",
  "backups",
  "audit",
  "operators",
  "install",
  "server-settings",
];

/** Where the banner offers a way on, the page offers that one and no other. */
function SignedOutPage() {
  const banner = useStatusBanner();
  return <SignInRequiredPanel nextStep={banner && <BannerActionButton action={banner.action} />} />;
}

export function CurrentPage() {
  const route = useRoute();
  const signedIn = useSignedIn();
  const Page = pageOf(route);
  return shellEntryOf(route) && !signedIn ? <SignedOutPage /> : <Page />;
}
