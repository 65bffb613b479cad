import { type ApiRequestResult, read } from "../../bridge";
import { t } from "../texts";
import { isJsonObject, memberOf } from "./json";
import { pathSegment } from "./path";
import { readDefinition, texts } from "./readers";
import { type ApiRequest, apiRequest } from "./request";
import { transferErrorCode, transferFailureText } from "./results";
import type * as Api from "./transferRecords";

/** Its message is the text to show; `code` tells a lost review from other failures. */
export class TransferFailure extends Error {
  readonly code: string | undefined;
  /** The server said no, as opposed to being out of reach, out of order, busy or unintelligible. */
  readonly refused: boolean;

  constructor(result: ApiRequestResult, fallback: string) {
    super(transferFailureText(result, fallback));
    this.code = transferErrorCode(result);
    const status = result.error?.status ?? 0;
    this.refused = status >= 400 && status < 500 && ![408, 429].includes(status);
  }
}

async function send(fallback: string, ...call: Parameters<ApiRequest>): Promise<unknown> {
  const result = await apiRequest(...call);
  if (!result.ok || !isJsonObject(result.response?.json)) throw new TransferFailure(result, fallback);
  return result.response.json;
}

const { flag, list, number, record, text } = read;

const item = {
  id: text,
  name: text,
  description: text,
  status: text,
  applyMode: text,
  issues: list(record<Api.ImportIssue>({ severity: text, code: text, message: text })),
  defaultSelected: flag,
  script: text,
  scriptVersion: text,
};

const readImportPreview = record<Api.EventImportPreview>({
  previewSessionId: text,
  expiresAt: text,
  functions: list(record<Api.ImportFunctionItem>({ ...item, dependencyItemIds: texts })),
  events: list(
    record<Api.ImportEventItem>({
      ...item,
      source: text,
      eventTypeKey: text,
      proposedName: text,
      requiredFunctionIds: texts,
    }),
  ),
});

/** Taken for a review without items, an answer that is none would wipe out the choices made on the real one. */
function readReview(json: unknown) {
  const preview = readImportPreview(json);
  if (!preview.previewSessionId.trim()) throw new Error(t("transfer.import.noPreviewId"));
  return preview;
}

const readBundle = record<Api.EventExportBundle>({ suggestedFilename: text, bundleText: text });

const readImportResult = record<Api.EventImportResult>({
  eventsCreated: number,
  functionsCreated: number,
  managedEventsUpdated: number,
});

const reviewPath = (id: string) => `/api/events/import/preview/${pathSegment(id)}`;

/** The endpoints of the export page and the import review. A failed request throws a `TransferFailure`. */
export const transferClient = {
  async listEvents() {
    return list(readDefinition)(memberOf(await send(t("transfer.export.loadError"), "GET", "/api/events"), "events"));
  },
  async exportEvents(eventIds: string[]) {
    const fallback = t("transfer.export.exportError");
    const bundle = readBundle(await send(fallback, "POST", "/api/events/export", { eventIds }));
    // Saving nothing could only wipe out an earlier export.
    if (!bundle.bundleText) throw new Error(fallback);
    return bundle;
  },
  async createReview(rawText: string, fallback: string) {
    return readReview(await send(fallback, "POST", "/api/events/import/preview", { rawText }));
  },
  async loadReview(id: string) {
    return readReview(await send(t("transfer.import.loadError"), "GET", reviewPath(id)));
  },
  cancelReview(id: string) {
    try {
      apiRequest("DELETE", reviewPath(id));
    } catch {
      // A review that cannot be dropped expires by itself, which is also why nobody waits for the answer.
    }
  },
  async applyReview(selection: Api.EventImportSelection) {
    return readImportResult(await send(t("transfer.import.applyError"), "POST", "/api/events/import/apply", selection));
  },
};
