import { useEffect } from "react";
import { create } from "zustand";
import { closeAccountMenu } from "../header/accountMenuState";
import { currentSession, useSessionStore } from "../session/store";
import { isPageReady, parseRouteHash, preloadRoute, type RouteKey, resolvePermittedRoute, routeHash } from "./routes";

interface RouteState {
  /** The page on show. */
  route: RouteKey;
  /** The page that is to follow it once its code is in. */
  pending: RouteKey | null;
}

const useRouteStore = create<RouteState>(() => ({ route: "login", pending: null }));

export const useRoute = () => useRouteStore((state) => state.route);
export const usePendingRoute = () => useRouteStore((state) => state.pending);
export const currentRoute = () => useRouteStore.getState().route;
/** Where the user is headed: the page that is coming, or else the one on show. */
export const requestedRoute = () => useRouteStore.getState().pending ?? currentRoute();

/** Takes the route from the address, once the pages are known. */
export const startRouting = () => useRouteStore.setState({ route: parseRouteHash(location.hash), pending: null });

/**
 * The guard acts here, before anything renders, so a page that the account may not see never starts its loads. A
 * page whose code is not in yet follows once it is, and the page being left stays on show until then rather than a
 * blank one: the later of two requests wins.
 */
export function setRoute(route: RouteKey) {
  const session = currentSession();
  const target = session ? resolvePermittedRoute(route, session.permissions) : route;
  if (isPageReady(target) || target === currentRoute()) {
    useRouteStore.setState({ route: target, pending: null });
    return;
  }
  useRouteStore.setState({ pending: target });
  // A chunk that failed to load is shown as such on its page.
  void preloadRoute(target).then(() => {
    if (useRouteStore.getState().pending === target) useRouteStore.setState({ route: target, pending: null });
  });
}

// A new sign-in may hold fewer permissions than the page on show, or on its way, needs.
useSessionStore.subscribe(() => setRoute(requestedRoute()));

export function navigateTo(route: RouteKey) {
  closeAccountMenu();
  setRoute(route);
}

const writeHash = (route: RouteKey) => {
  if (location.hash !== routeHash(route)) history.replaceState(null, "", routeHash(route));
};

/** Keeps the URL's fragment on the page on show, without adding history entries. */
export function useHashSynchronisation() {
  const route = useRoute();
  useEffect(() => writeHash(route), [route]);

  useEffect(() => {
    const followHash = () => {
      setRoute(parseRouteHash(location.hash));
      writeHash(currentRoute());
    };
    window.addEventListener("hashchange", followHash);
    return () => window.removeEventListener("hashchange", followHash);
  }, []);
}
