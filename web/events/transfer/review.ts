import { currentRoute, navigateTo, notifyError, notifySuccess } from "../../shell";
import { apiFailureText } from "../api/results";
import { TransferFailure, transferClient } from "../api/transferClient";
import type { EventImportPreview, EventImportResult } from "../api/transferRecords";
import { t } from "../texts";
import { createVisit } from "../visit";
import { choicesFor, itemsOf, overridesOf, type ReviewItem, selectedItems, withItem, withoutItem } from "./selection";
import { setWorkflow, updateWorkflow, useWorkflow } from "./workflow";

// The operator's choices stand in the workflow alone, so that whatever happens to the review leaves them as they are.

type ReviewState = {
  preview: EventImportPreview | null;
  /** One at a time: a recovery takes over from the load or the apply that found the review gone. */
  activity: "loading" | "recovering" | "applying" | null;
  error: string | null;
  /** The error kept the review from being loaded or recreated, and may pass. */
  mayRetry: boolean;
  expandedIds: string[];
  /** Whether this preview's expiry is no reason, or no longer one, to recreate it unasked. */
  expiryHandled: boolean;
};

const visit = createVisit();

export const leaveReview = visit.leave;

export const useReview = visit.createStore<ReviewState>(() => ({
  preview: null,
  activity: "loading",
  error: null,
  mayRetry: false,
  expandedIds: [],
  expiryHandled: false,
}));

const noError = { error: null, mayRetry: false };

/** Not a number when the server's time cannot be read, so that no comparison with it holds. */
export const millisecondsLeft = (preview: EventImportPreview, now: number) => Date.parse(preview.expiresAt) - now;

function endImport() {
  setWorkflow(null);
  if (currentRoute() === "events-import-review") navigateTo("events");
}

function giveUp(message: string) {
  notifyError(message);
  endImport();
}

/** Only the server's refusal ends the import. An outage must not cost the operator's edits. */
function failToShow(failure: unknown, fallback: string) {
  const error = apiFailureText(failure, fallback);
  if (failure instanceof TransferFailure && failure.refused) giveUp(error);
  else useReview.setState({ activity: null, error, mayRetry: true });
}

const lossCodes = ["preview_expired", "preview_missing", "preview_stale"];

const lossCodeOf = (failure: unknown) =>
  failure instanceof TransferFailure ? lossCodes.find((code) => code === failure.code) : undefined;

function showPreview(preview: EventImportPreview, expiryHandled: boolean) {
  const workflow = useWorkflow.getState();
  if (workflow) updateWorkflow(choicesFor(itemsOf(preview), workflow));
  useReview.setState({ preview, activity: null, expandedIds: [], expiryHandled });
}

/** Makes the review again from the imported file, and tells whether that worked. */
async function recoverReview(lossCode: string) {
  const rawText = useWorkflow.getState()?.rawText;
  if (!rawText) {
    giveUp(t("transfer.import.recoveryUnavailable"));
    return false;
  }
  useReview.setState({ ...noError, activity: "recovering", expiryHandled: true });
  const fallback = t("transfer.import.recoveryFailed");
  try {
    const preview = await visit.within(transferClient.createReview(rawText, fallback));
    updateWorkflow({ previewSessionId: preview.previewSessionId });
    // When the two clocks disagree, every review arrives expired, and one recovery would follow the other for ever.
    showPreview(preview, millisecondsLeft(preview, Date.now()) <= 0);
    notifySuccess(
      t(lossCode === "preview_expired" ? "transfer.import.recoveredExpired" : "transfer.import.recoveredRecreated"),
    );
    return true;
  } catch (failure) {
    failToShow(failure, fallback);
    return false;
  }
}

export async function loadReview() {
  const id = useWorkflow.getState()?.previewSessionId;
  if (!id) return giveUp(t("transfer.import.missingWorkflow"));
  useReview.setState({ ...noError, activity: "loading" });
  try {
    showPreview(await visit.within(transferClient.loadReview(id)), false);
  } catch (failure) {
    const lossCode = lossCodeOf(failure);
    if (lossCode) await recoverReview(lossCode);
    else failToShow(failure, t("transfer.import.loadError"));
  }
}

export const recoverExpiredReview = () => recoverReview("preview_expired");

export function chooseItem(items: ReviewItem[], item: ReviewItem, chosen: boolean) {
  const selection = (chosen ? withItem : withoutItem)(items, useWorkflow.getState()?.selection ?? {}, item);
  useReview.setState({ ...noError, error: selection ? null : t("transfer.import.dependencyBlocked") });
  if (selection) updateWorkflow({ selection });
}

export const editScript = (id: string, script: string) =>
  updateWorkflow({ scriptDrafts: { ...useWorkflow.getState()?.scriptDrafts, [id]: script } });

export const toggleScript = (id: string) =>
  useReview.setState(({ expandedIds }) => ({
    expandedIds: expandedIds.includes(id) ? expandedIds.filter((other) => other !== id) : [...expandedIds, id],
  }));

export function cancelImport() {
  const id = useWorkflow.getState()?.previewSessionId;
  if (id) transferClient.cancelReview(id);
  endImport();
}

function finishImport(result: EventImportResult, previewSessionId: string) {
  notifySuccess(t("transfer.import.applied", result));
  if (useWorkflow.getState()?.previewSessionId === previewSessionId) endImport();
}

export async function applyImport(preview: EventImportPreview) {
  const workflow = useWorkflow.getState();
  if (!workflow) return;
  useReview.setState({ ...noError, activity: "applying" });
  const items = itemsOf(preview);
  const applied = transferClient.applyReview({
    previewSessionId: preview.previewSessionId,
    selectedItemIds: selectedItems(items, workflow.selection).map(({ id }) => id),
    acknowledgeWarnings: workflow.warningAcknowledged,
    itemOverrides: overridesOf(items, workflow),
  });
  try {
    // An import that went through is over even if the page has been left: it must not be offered again.
    await visit.within(applied.then((result) => finishImport(result, workflow.previewSessionId)));
  } catch (failure) {
    const lossCode = lossCodeOf(failure);
    if (!lossCode)
      useReview.setState({ activity: null, error: apiFailureText(failure, t("transfer.import.applyError")) });
    else if (await recoverReview(lossCode)) useReview.setState({ error: t("transfer.import.retryApplyAfterRecovery") });
  }
}
