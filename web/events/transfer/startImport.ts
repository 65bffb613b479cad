import { currentSession, navigateTo, notifyError } from "../../shell";
import { apiFailureText } from "../api/results";
import { transferClient } from "../api/transferClient";
import { t } from "../texts";
import { mayDiscardDraft } from "../workspace/editing";
import { runWorkspaceAction } from "../workspace/status";
import { withinVisit } from "../workspace/visit";
import { openBundle } from "./bundleFiles";
import { setWorkflow } from "./workflow";

async function reviewChosenFile() {
  const session = currentSession();
  if (!session) return notifyError(t("transfer.common.noSession"));
  const rawText = await withinVisit(openBundle());
  if (rawText === null) return;
  const { previewSessionId } = await withinVisit(transferClient.createReview(rawText, t("transfer.import.startError")));
  // The editor was open while the file was on its way.
  if (!(await mayDiscardDraft())) return transferClient.cancelReview(previewSessionId);
  setWorkflow({
    profileId: session.profile.id,
    previewSessionId,
    createdAt: new Date().toISOString(),
    rawText,
    selection: {},
    scriptDrafts: {},
    warningAcknowledged: false,
  });
  navigateTo("events-import-review");
}

export const startImport = () =>
  runWorkspaceAction("importing", "transfer.import.startError", () =>
    reviewChosenFile().catch((failure) => notifyError(apiFailureText(failure, t("transfer.import.startError")))),
  );
