import { create } from "zustand";
import { isJsonObject } from "../api/json";

/** An import under way: all that is needed to make its review again, with the operator's work on it. */
export type EventTransferWorkflow = {
  profileId: string;
  previewSessionId: string;
  createdAt: string;
  /** The whole imported file. */
  rawText: string;
  /** By item id, like `scriptDrafts`. */
  selection: Record<string, boolean>;
  scriptDrafts: Record<string, string>;
  warningAcknowledged: boolean;
};

const storageKey = "tarn-event-transfer-workflow";

const isText = (value: unknown) => typeof value === "string";
const isFlag = (value: unknown) => typeof value === "boolean";

const entriesWith = <Value>(object: Record<string, unknown>, fits: (value: unknown) => value is Value) =>
  Object.fromEntries(Object.entries(object).filter((entry): entry is [string, Value] => fits(entry[1])));

export function readWorkflow(stored: unknown): EventTransferWorkflow | null {
  if (!isJsonObject(stored)) return null;
  const { profileId, previewSessionId, createdAt, rawText, selection, scriptDrafts, warningAcknowledged } = stored;
  if (!isText(profileId) || !isText(previewSessionId) || !isText(createdAt) || !isText(rawText)) return null;
  if (!isJsonObject(selection) || !isJsonObject(scriptDrafts) || !isFlag(warningAcknowledged)) return null;
  return {
    profileId,
    previewSessionId,
    createdAt,
    rawText,
    selection: entriesWith(selection, isFlag),
    scriptDrafts: entriesWith(scriptDrafts, isText),
    warningAcknowledged,
  };
}

function loadWorkflow() {
  try {
    return readWorkflow(JSON.parse(sessionStorage.getItem(storageKey) ?? "null"));
  } catch {
    return null;
  }
}

function storeWorkflow(workflow: EventTransferWorkflow | null) {
  try {
    // First, so that a workflow too large to store does not leave an older one to come back in its place.
    sessionStorage.removeItem(storageKey);
    if (workflow) sessionStorage.setItem(storageKey, JSON.stringify(workflow));
  } catch {
    // The import goes on; it only cannot outlive a reload of the page.
  }
}

export const useWorkflow = create<EventTransferWorkflow | null>(loadWorkflow);

useWorkflow.subscribe(storeWorkflow);

export const setWorkflow = (workflow: EventTransferWorkflow | null) => useWorkflow.setState(workflow, true);

export function updateWorkflow(changes: Partial<EventTransferWorkflow>) {
  const workflow = useWorkflow.getState();
  if (!workflow) return;
  const changeable = ({ previewSessionId, selection, scriptDrafts, warningAcknowledged }: EventTransferWorkflow) =>
    JSON.stringify([previewSessionId, selection, scriptDrafts, warningAcknowledged]);
  const updated = { ...workflow, ...changes };
  if (changeable(updated) !== changeable(workflow)) setWorkflow(updated);
}
