import { ClipboardList } from "lucide-react";
import { useState } from "react";
import { read } from "../../bridge";
import { DashboardSignalCard } from "../../runtime";
import { useAutomaticLoad, usePermission } from "../../shell";
import { memberOf } from "../api/json";
import { readDefinition } from "../api/readers";
import { apiRequest } from "../api/request";
import { redactServerAddresses } from "../redact";
import { type DashboardEvents, eventsSignal } from "./signal";

const failed = (error: string): DashboardEvents => ({ events: [], loading: false, error });

async function loadDashboardEvents(): Promise<DashboardEvents> {
  const { ok, response, error } = await apiRequest("GET", "/api/events");
  if (!ok) return failed(redactServerAddresses(error?.message || "Failed to load event definitions."));
  const events = memberOf(response?.json, "events");
  if (!Array.isArray(events)) return failed("The event definitions response was missing the expected events list.");
  return { events: read.list(readDefinition)(events), loading: false, error: null };
}

/**
 * Loads the definitions each time that the card comes on show, and again when the live stream has come back after an
 * outage, which may have cost the last load. Forgets them when it goes.
 */
function LoadedCard() {
  const [state, setState] = useState<DashboardEvents>({ events: [], loading: true, error: null });
  useAutomaticLoad((isCurrent) => {
    // The card goes on judging the list it has until the new one is here.
    setState((held) => ({ ...held, loading: true }));
    void loadDashboardEvents().then((loaded) => isCurrent() && setState(loaded));
  });
  return <DashboardSignalCard label="TARN events" icon={ClipboardList} {...eventsSignal(state, Date.now())} />;
}

export function EventsSignalCard() {
  return usePermission("events.view") && <LoadedCard />;
}
