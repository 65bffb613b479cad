import {
  Activity,
  ClipboardList,
  Clock,
  Download,
  FileText,
  LayoutDashboard,
  type LucideIcon,
  Save,
  Server,
  Settings,
  SlidersHorizontal,
  Users,
} from "lucide-react";
import { grants, type PermissionKey } from "../session/permissions";
import type { Accent } from "../tones";

const groupLabels = { client: "TARN Client", server: "TARN Server", game: "Game Server" };

export interface NavigationEntry {
  group: keyof typeof groupLabels;
  label: string;
  tooltipLabel?: string;
  icon: LucideIcon;
  accent: Accent;
  /** What the entry needs to be enabled: nothing, a selected profile, or (the default) a sign-in. */
  availability?: "always" | "profile" | "shell";
  /** What the entry needs to be shown, where that is not the route's own permission. */
  permissionKey?: PermissionKey;
}

interface Route {
  /** Without it the guard moves a signed-in user elsewhere. */
  permission?: PermissionKey;
  entry?: NavigationEntry;
  /** The route whose entry stands for this one in the navigation. */
  shownAs?: "events";
}

/** Every route, the navigation's entries in their order. */
const routeTable = {
  login: {},
  "owner-bootstrap": {},
  "change-password": {},
  profiles: {
    entry: { group: "client", label: "Server Profiles", icon: Server, accent: "info", availability: "always" },
  },
  "client-settings": {
    entry: {
      group: "client",
      label: "Client Settings",
      icon: SlidersHorizontal,
      accent: "primary",
      availability: "profile",
    },
  },
  "server-settings": {
    permission: "config.edit",
    entry: { group: "server", label: "Settings", tooltipLabel: "TARN Server Settings", icon: Settings, accent: "info" },
  },
  operators: {
    permission: "users.view",
    entry: { group: "server", label: "Users & Roles", icon: Users, accent: "info" },
  },
  install: {
    permission: "server.view",
    entry: { group: "server", label: "Install", icon: Download, accent: "folder" },
  },
  schedules: {
    entry: { group: "server", label: "Schedules", icon: Clock, accent: "success", permissionKey: "scheduler.view" },
  },
  audit: {
    permission: "audit.view",
    entry: { group: "server", label: "Audit", icon: ClipboardList, accent: "warning" },
  },
  dashboard: {
    permission: "server.view",
    entry: { group: "game", label: "Dashboard", icon: LayoutDashboard, accent: "primary" },
  },
  settings: {
    permission: "config.view",
    entry: {
      group: "game",
      label: "Settings",
      tooltipLabel: "Game Server Settings",
      icon: Settings,
      accent: "primary",
    },
  },
  events: {
    permission: "events.view",
    entry: { group: "game", label: "Events", icon: ClipboardList, accent: "warning" },
  },
  "events-export": { permission: "events.view", shownAs: "events" },
  "events-import-review": { permission: "events.view", shownAs: "events" },
  players: {
    permission: "players.view",
    entry: { group: "game", label: "Players", icon: Users, accent: "success" },
  },
  console: {
    permission: "console.view",
    entry: { group: "game", label: "Console", icon: Activity, accent: "primary" },
  },
  logs: {
    permission: "logs.view",
    entry: { group: "game", label: "Logs", icon: FileText, accent: "info" },
  },
  backups: {
    permission: "backups.view",
    entry: { group: "game", label: "Backups", icon: Save, accent: "success" },
  },
} satisfies Record<string, Route>;

export type RouteKey = keyof typeof routeTable;

const routes: Record<RouteKey, Route> = routeTable;

const isRouteKey = (text: string): text is RouteKey => Object.hasOwn(routes, text);

/** Where the guard looks, in this order, for a route that the account may see. */
const fallbackOrder: RouteKey[] = [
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

export const navigationGroups = Object.entries(groupLabels).map(([groupKey, label]) => ({
  key: groupKey,
  label,
  routes: Object.keys(routes)
    .filter(isRouteKey)
    .flatMap((key) => {
      const { entry, permission } = routes[key];
      return entry?.group === groupKey
        ? [{ key, availability: "shell" as const, permissionKey: permission, ...entry }]
        : [];
    }),
}));

export const routeHash = (route: RouteKey) => `#/${route}`;

export function parseRouteHash(hash: string): RouteKey {
  const key = hash.replace(/^#\/?/, "").trim().toLowerCase();
  return isRouteKey(key) ? key : "login";
}

/** The navigation entry that a page of the signed-in shell belongs to; null for the pages that need no sign-in. */
export function shellEntryOf(route: RouteKey): RouteKey | null {
  const key = routes[route].shownAs ?? route;
  const { entry } = routes[key];
  return entry && (entry.availability ?? "shell") === "shell" ? key : null;
}

const routePermission = (route: RouteKey) => routes[route].permission;

/** The route itself if these permissions allow it, else the first that they do. */
export function resolvePermittedRoute(route: RouteKey, permissions: unknown): RouteKey {
  const isPermitted = (candidate: RouteKey) => {
    const permission = routePermission(candidate);
    return !permission || grants(permissions, permission);
  };
  return [route, ...fallbackOrder].find(isPermitted) ?? "change-password";
}
