import type { LucideIcon } from "lucide-react";
import type { ComponentType } from "react";
import { grants, type PermissionKey } from "../session/permissions";
import type { Accent } from "../tones";
import { type PageChunk, pageOfChunk } from "./pageChunks";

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

/** All there is to say of a page, in one place. */
interface PageDeclaration<Key extends string = string> {
  route: Key;
  /** Its name while its code is on its way. */
  title: string;
  /** Without it the guard moves a signed-in user elsewhere. */
  permission?: PermissionKey;
  entry?: NavigationEntry;
  /** The route whose entry stands for this one in the navigation. */
  shownAs?: string;
  /** Its code, where that is a chunk of its own: read as its entry is pointed at or focused, or as it is asked for. */
  chunk?: PageChunk;
  /** What shows it, where that is more than its chunk's page. */
  page?: ComponentType;
}

export interface DeclaredPage<Key extends string = string> extends PageDeclaration<Key> {
  page: ComponentType;
}

/** A page's route, permission, navigation entry and code. The app lists every page in `definePages`. */
export function declarePage<const Key extends string>(declaration: PageDeclaration<Key>): DeclaredPage<Key> {
  const { chunk, page } = declaration;
  if (page) return { ...declaration, page };
  if (!chunk) throw new Error(`The page ${declaration.route} has neither code nor a chunk.`);
  return { ...declaration, page: pageOfChunk(chunk, declaration.title) };
}

/**
 * The app names its list of pages here, which gives every route key its type:
 * `declare module "../shell" { interface PageList { pages: typeof pages } }`.
 */
// biome-ignore lint/suspicious/noEmptyInterface: the app's declaration fills it
export interface PageList {}

type ListedPage = PageList extends { pages: readonly (infer Page extends DeclaredPage)[] } ? Page : DeclaredPage;

export type RouteKey = ListedPage["route"];

let pages = new Map<string, ListedPage>();
/** Where the guard looks, in this order, for a route that the account may see. */
let fallbackOrder: RouteKey[] = [];

/** Every page, the navigation's entries in their order, and where the guard sends an account that may not see one. */
export function definePages(list: readonly ListedPage[], fallbacks: RouteKey[]) {
  pages = new Map(list.map((page) => [page.route, page]));
  fallbackOrder = fallbacks;
  groups = undefined;
}

const isRouteKey = (text: string): text is RouteKey => pages.has(text);

// Every route key is a listed page's.
const declared = (route: RouteKey) => pages.get(route) as ListedPage;

export const pageOf = (route: RouteKey) => declared(route).page;

/** True when the route's code is in, or is no chunk of its own. */
export const isPageReady = (route: RouteKey) => {
  const { chunk } = declared(route);
  return !chunk || chunk.page !== undefined;
};

/**
 * Asks for the chunk of a route's page before it is shown: as a pointer or the keyboard's focus comes to its button, or
 * as a sign-in heads for it. Only what is visited is read: the others would cost memory for nothing. Never fails: a
 * chunk that failed to load says so when its page is shown.
 */
export const preloadRoute = async (route: RouteKey) =>
  declared(route)
    .chunk?.preload()
    .catch(() => {});

type ShownEntry = NavigationEntry & Required<Pick<NavigationEntry, "availability">> & { key: RouteKey };

let groups: { key: string; label: string; routes: ShownEntry[] }[] | undefined;

export function navigationGroups() {
  groups ??= Object.entries(groupLabels).map(([groupKey, label]) => ({
    key: groupKey,
    label,
    routes: [...pages.values()].flatMap(({ route, entry, permission }): ShownEntry[] =>
      entry?.group === groupKey ? [{ availability: "shell", permissionKey: permission, ...entry, key: route }] : [],
    ),
  }));
  return groups;
}

export const routeHash = (route: RouteKey) => `#/${route}`;

export function parseRouteHash(hash: string): RouteKey {
  const key = hash.replace(/^#\/?/, "").trim().toLowerCase();
  return isRouteKey(key) ? key : "login";
}

/** The navigation entry that a page of the signed-in shell belongs to; null for the pages that need no sign-in. */
export function shellEntryOf(route: RouteKey): RouteKey | null {
  const key = declared(route).shownAs ?? route;
  if (!isRouteKey(key)) return null;
  const { entry } = declared(key);
  return entry && (entry.availability ?? "shell") === "shell" ? key : null;
}

/** The route itself if these permissions allow it, else the first that they do. */
export function resolvePermittedRoute(route: RouteKey, permissions: unknown): RouteKey {
  const isPermitted = (candidate: RouteKey) => {
    const { permission } = declared(candidate);
    return !permission || grants(permissions, permission);
  };
  return [route, ...fallbackOrder].find(isPermitted) ?? "change-password";
}
