import { create } from "zustand";
import { createAnswerScope } from "../../bridge";
import { askConfirmation } from "../../shell";
import { eventsClient } from "../api/client";
import { apiRequest } from "../api/request";

// The workspace keeps nothing from one visit of its route to the next: neither state nor answers still to come.

const visit = createAnswerScope();
const resets: (() => void)[] = [];

export function createWorkspaceStore<State extends object>(initial: () => State) {
  const store = create<State>(initial);
  resets.push(() => store.setState(initial(), true));
  return store;
}

export function leaveWorkspace() {
  visit.leave();
  for (const reset of resets) reset();
}

/** Code that awaits the result is abandoned where it stands when the workspace is left. */
export const withinVisit = visit.within;

export const workspaceApi = eventsClient((...call) => withinVisit(apiRequest(...call)));

export const confirmInWorkspace = (question: string) => withinVisit(askConfirmation(question));
