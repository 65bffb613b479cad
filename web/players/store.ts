import type { AuditEventRecord, PlayerHistoryDetail, PlayerRosterRow } from "../bridge";
import { createServerStore } from "../shell";
import { noFilters, type RosterFilters } from "./rules";

export type PlayerActionKind = "kick" | "ban" | "unban";

interface RosterState {
  roster: PlayerRosterRow[];
  liveDataStatus: string;
  liveDataSummary: string | null;
  refreshedAt: string | null;
  /** Why the last load failed; null once one has succeeded. */
  loadFailure: string | null;
  filtersShown: boolean;
  filters: RosterFilters;
  expandedPlayerId: string | null;
  pendingAction: { kind: PlayerActionKind; row: PlayerRosterRow } | null;
  actionMessage: string;
}

export const useRosterStore = createServerStore<RosterState>(() => ({
  roster: [],
  liveDataStatus: "fresh",
  liveDataSummary: null,
  refreshedAt: null,
  loadFailure: null,
  filtersShown: false,
  filters: noFilters,
  expandedPlayerId: null,
  pendingAction: null,
  actionMessage: "",
}));

export const editFilters = (changes: Partial<RosterFilters>) =>
  useRosterStore.setState(({ filters }) => ({ filters: { ...filters, ...changes } }));

interface SelectionState {
  /** A new object for each selecting, even of the same player: an answer is applied only to the one it was asked for. */
  selection: { playerId: string; lookupId: string } | null;
  historyDetail: PlayerHistoryDetail | null;
  historyFailure: string | null;
  auditEvents: AuditEventRecord[];
  auditCursor: string | null;
}

export const nothingSelected: SelectionState = {
  selection: null,
  historyDetail: null,
  historyFailure: null,
  auditEvents: [],
  auditCursor: null,
};

export const useSelectionStore = createServerStore(() => nothingSelected);
