import { useEffect } from "react";
import { create } from "zustand";
import { closeAccountMenu } from "../header/accountMenuState";
import { currentSession, useSessionStore } from "../session/store";
import { parseRouteHash, type RouteKey, resolvePermittedRoute, routeHash } from "./routes";

const useRouteStore = create<{ route: RouteKey }>(() => ({ route: parseRouteHash(globalThis.location?.hash ?? "") }));

export const useRoute = () => useRouteStore((state) => state.route);
export const currentRoute = () => useRouteStore.getState().route;

/** The guard acts here, before anything renders, so a page that the account may not see never starts its loads. */
export function setRoute(route: RouteKey) {
  const session = currentSession();
  useRouteStore.setState({ route: session ? resolvePermittedRoute(route, session.permissions) : route });
}

// A new sign-in may hold fewer permissions than the page on show needs.
useSessionStore.subscribe(() => setRoute(currentRoute()));

export function navigateTo(route: RouteKey) {
  closeAccountMenu();
  setRoute(route);
}

const writeHash = (route: RouteKey) => {
  if (location.hash !== routeHash(route)) history.replaceState(null, "", routeHash(route));
};

/** Keeps the route and the URL's fragment in step, without adding history entries. */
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
