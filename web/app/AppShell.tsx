import { useEffect, useRef } from "react";
import { logOut } from "../accounts";
import { ProfileDeleteDialog, TrustDialog, useLiveUpdates, useProfileOpening } from "../profiles";
import {
  focusRegion,
  Header,
  keepFocusInPlace,
  NotificationHost,
  pageRegion,
  useHashSynchronisation,
  useRoute,
} from "../shell";
import { PageFailure } from "./PageFailure";
import { CurrentPage } from "./pages";
import { StartupFailurePage, StartupLoadingPage } from "./StartupPage";
import { StatusBanner } from "./StatusBanner";
import { listenToServerEvents } from "./serverEvents";
import { useServerFeatures } from "./serverFeatureLoading";
import { useStartup } from "./startup";
import "./app.css";

/** What goes on whichever page is shown. A component of its own, so that its subscriptions render nothing else. */
function BackgroundWork() {
  useEffect(listenToServerEvents, []);
  useEffect(keepFocusInPlace, []);
  useHashSynchronisation();
  const firstOpeningEnded = useProfileOpening();
  useLiveUpdates();
  const ServerWork = useServerFeatures()?.ServerWork;
  return ServerWork ? <ServerWork firstOpeningEnded={firstOpeningEnded} /> : null;
}

function RuntimeStopDialog() {
  const Dialog = useServerFeatures()?.RuntimeStopDialog;
  return Dialog ? <Dialog /> : null;
}

/**
 * When the control that held the focus leaves with its page, as the sign-in button does, the focus would fall back to
 * the start of the window, and the next Tab would go through the header again. It goes to the new page instead, whose
 * first control that Tab then reaches.
 */
function useFocusFollowingRoute(route: string) {
  const main = useRef<HTMLDivElement>(null);
  const shownRoute = useRef(route);
  useEffect(() => {
    if (shownRoute.current === route) return;
    shownRoute.current = route;
    const focused = document.activeElement;
    if (!focused || focused === document.body) main.current?.focus({ preventScroll: true });
  }, [route]);
  return main;
}

function MainArea() {
  const route = useRoute();
  const main = useFocusFollowingRoute(route);
  // The key gives each page a scroll position of its own, starting at the top.
  return (
    <div key={route} ref={main} tabIndex={-1} className="app-shell-main" data-behind-modal {...pageRegion}>
      <PageFailure>
        <CurrentPage />
      </PageFailure>
    </div>
  );
}

export function AppShell() {
  const startupPhase = useStartup((state) => state.startupPhase);
  if (startupPhase === "error") return <StartupFailurePage />;
  if (startupPhase === "loading") return <StartupLoadingPage />;

  return (
    <main className="app-shell">
      <BackgroundWork />
      <Header onLogOut={logOut} />
      {/*
        The banner stands above the page's scrolling area and the notices in a band of their own below it, which stays
        when it is empty, so that no notice lies over a control and none that comes or goes moves one.
      */}
      <div className="app-shell-column">
        <div className="app-shell-banner" data-behind-modal {...focusRegion}>
          <StatusBanner />
        </div>
        <MainArea />
        <NotificationHost />
      </div>
      <ProfileDeleteDialog />
      <TrustDialog />
      <RuntimeStopDialog />
    </main>
  );
}
