import { X } from "lucide-react";
import { type FocusEvent, useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { classNames } from "../classNames";
import { AppNotice } from "../controls/AppNotice";
import { type FocusPlace, placeOf, returnFocus } from "../controls/focusPlace";
import {
  type AppNotification,
  dismissNotification,
  isVisible,
  pauseNotification,
  resumeNotification,
  sweepNotifications,
  useNotifications,
} from "./store";
import "./notifications.css";

const sweepPeriodMs = 250;

/**
 * Its first lines, and a button that lets the rest scroll into the same room: the band that holds it never grows, so
 * that no control moves or lies under it.
 */
function useToastText(text: string) {
  const [expanded, setExpanded] = useState(false);
  const [cut, setCut] = useState(false);
  const shown = useRef<HTMLSpanElement>(null);

  const measure = useCallback(() => {
    const element = shown.current;
    if (element && !expanded) setCut(element.scrollHeight > element.clientHeight);
  }, [expanded]);
  // After each render, since the count of the others may lengthen the text, and as the window's width changes.
  useLayoutEffect(measure);
  useLayoutEffect(() => {
    const observer = new ResizeObserver(measure);
    if (shown.current) observer.observe(shown.current);
    return () => observer.disconnect();
  }, [measure]);

  return {
    text: (
      <span
        ref={shown}
        // A scrolling text must be reachable by keyboard.
        tabIndex={expanded ? 0 : undefined}
        className={classNames("notification-text", `notification-text-${expanded ? "expanded" : "clamped"}`)}
      >
        {text}
      </span>
    ),
    more: (cut || expanded) && (
      <button
        type="button"
        className="notification-more"
        aria-expanded={expanded}
        onClick={() => setExpanded((open) => !open)}
      >
        {expanded ? "Show less" : "Show more"}
      </button>
    ),
  };
}

/**
 * Where the keyboard's focus came into a toast from, while the toast holds it. A toast that goes with the focus, as
 * its Dismiss does, hands it back there, or to the nearest control, rather than to the window's top.
 */
function useFocusComingBack() {
  const cameFrom = useRef<FocusPlace | null>(null);
  useEffect(
    () => () => {
      const focused = document.activeElement;
      if (!focused || focused === document.body) returnFocus(cameFrom.current);
    },
    [],
  );
  return {
    onFocus: (event: FocusEvent) => {
      const from = event.relatedTarget;
      if (!(from instanceof Element && event.currentTarget.contains(from))) cameFrom.current = placeOf(from);
    },
    // Focus that leaves for another control, or for nowhere while the toast stays, is the user's choice. A browser
    // may also report the focus leaving as the toast is taken away.
    onBlur: (event: FocusEvent) => {
      const { currentTarget: toast, relatedTarget: to } = event;
      if (to instanceof Element && toast.contains(to)) return;
      const forget = () => {
        if (to || toast.isConnected) cameFrom.current = null;
      };
      if (to) forget();
      else queueMicrotask(forget);
    },
  };
}

function Toast({ notification: { id, tone, message }, waiting }: { notification: AppNotification; waiting: number }) {
  // A toast that a newer one covers gets no pointer-leave, and would stay paused for good.
  useEffect(() => () => resumeNotification(id), [id]);
  const focus = useFocusComingBack();
  const { text, more } = useToastText(waiting > 0 ? `${message} (+${waiting} more)` : message);

  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: the handlers only hold the clock while the toast is read
    <div
      className="notification-toast"
      onPointerEnter={() => pauseNotification(id)}
      onPointerLeave={() => resumeNotification(id)}
      onFocus={(event) => {
        focus.onFocus(event);
        pauseNotification(id);
      }}
      onBlur={(event) => {
        focus.onBlur(event);
        resumeNotification(id);
      }}
    >
      <AppNotice
        tone={tone}
        variant="toast"
        role={tone === "error" ? "alert" : "status"}
        message={text}
        action={
          <>
            {more}
            <button
              type="button"
              className="app-notice-dismiss"
              aria-label="Dismiss notification"
              onClick={() => dismissNotification(id)}
            >
              <X size={14} strokeWidth={2.2} aria-hidden />
            </button>
          </>
        }
      />
    </div>
  );
}

/** Shows the newest notification, with a count of those behind it. */
export function NotificationHost() {
  const newest = useNotifications((list) => list.find(isVisible));
  const waiting = useNotifications((list) => list.filter(isVisible).length - 1);
  const hasAny = newest !== undefined;

  useEffect(() => {
    if (!hasAny) return;
    const timer = setInterval(sweepNotifications, sweepPeriodMs);
    return () => clearInterval(timer);
  }, [hasAny]);

  // The band stays when it is empty: a notice that comes or goes takes and gives back no room.
  return (
    <div className="notification-band">
      {newest && (
        <section className="notification-host" aria-label="System notifications">
          <Toast key={newest.id} notification={newest} waiting={waiting} />
        </section>
      )}
    </div>
  );
}
