import type {
  EventExportBundle,
  EventImportPreview,
  EventImportResult,
  EventImportSelection,
  ImportItem,
} from "../../../web/events/api/transferRecords";
import { minutes, timestamp } from "../core/clock";
import type { Hub } from "../core/hub";
import { ApiError, findById } from "../core/router";
import { type Bundle, readBundle, writeBundle } from "./bundle";
import type { Events } from "./events";
import { managedTwinOf, reviewItems } from "./review";

interface Review {
  preview: EventImportPreview;
  bundle: Bundle;
  /** The revisions that the items were judged against. The review is stale once they differ. */
  judgedAgainst: string;
}

/** Export, and import by way of a temporary review. */
export class Transfer {
  /** By preview session id. Clear it to lose them, as a restart of the server would. */
  readonly reviews = new Map<string, Review>();
  reviewLifetimeMs = 15 * minutes;
  suggestedFilename = "tarn-events-export.json";

  constructor(
    private readonly hub: Hub,
    private readonly events: Events,
  ) {
    const { router } = hub;
    router.add<{ eventIds: string[] }>("POST /api/events/export", "events.view", ({ body }) =>
      this.export(body.eventIds),
    );
    router.add<{ rawText: string }>("POST /api/events/import/preview", "events.manage", ({ body }) =>
      this.startReview(readBundle(body.rawText)),
    );
    router.add("GET /api/events/import/preview/:id", "events.manage", ({ id }) => this.validReview(id).preview);
    router.add("DELETE /api/events/import/preview/:id", "events.manage", ({ id }) => void this.reviews.delete(id));
    router.add<EventImportSelection>("POST /api/events/import/apply", "events.manage", ({ body, user }) => {
      const result = this.apply(body);
      hub.audit({ actor: user, action: "event.imported", summary: `Imported ${result.eventsCreated} event(s).` });
      return result;
    });
  }

  export(eventIds: string[]): EventExportBundle {
    const { definitions, library } = this.events;
    const chosen = eventIds.map((id) => findById(definitions, id, "event_not_found"));
    return { suggestedFilename: this.suggestedFilename, bundleText: writeBundle(chosen, library.functions) };
  }

  private get revisions(): string {
    const { definitions, library } = this.events;
    return [...definitions, ...library.functions].map(({ id, revision }) => `${id}@${revision}`).join();
  }

  private startReview(bundle: Bundle): EventImportPreview {
    const preview = {
      previewSessionId: this.hub.newId("review"),
      expiresAt: timestamp(this.reviewLifetimeMs),
      ...reviewItems(bundle, this.events),
    };
    this.reviews.set(preview.previewSessionId, { preview, bundle, judgedAgainst: this.revisions });
    return preview;
  }

  private validReview(id: string): Review {
    const review = this.reviews.get(id);
    if (!review) throw new ApiError(404, "preview_missing", "There is no such import review.");
    if (review.preview.expiresAt <= timestamp()) throw new ApiError(410, "preview_expired", "The review has expired.");
    if (review.judgedAgainst !== this.revisions) {
      throw new ApiError(409, "preview_stale", "The server's events have changed since the review was made.");
    }
    return review;
  }

  private apply({ previewSessionId, selectedItemIds, acknowledgeWarnings, itemOverrides }: EventImportSelection) {
    const { preview, bundle } = this.validReview(previewSessionId);
    const isSelected = ({ id }: ImportItem) => selectedItemIds.includes(id);
    const selected = [...preview.functions, ...preview.events].filter(isSelected);
    const blocked = selected.find(({ status }) => status === "blocked");
    if (blocked) throw new ApiError(400, "item_blocked", `${blocked.name} cannot be imported.`);
    if (!acknowledgeWarnings && selected.some(({ status }) => status === "warning")) {
      throw new ApiError(400, "warnings_unacknowledged", "The warnings have to be acknowledged.");
    }

    const scriptOf = (item: ImportItem) =>
      itemOverrides.find(({ itemId }) => itemId === item.id)?.script ?? item.script;
    const result: EventImportResult = { eventsCreated: 0, functionsCreated: 0, managedEventsUpdated: 0 };
    for (const [at, item] of preview.functions.entries()) {
      if (!isSelected(item) || item.applyMode === "none") continue;
      this.events.library.addFunction({ ...bundle.functions[at], name: item.name, script: scriptOf(item) });
      result.functionsCreated += 1;
    }
    for (const [at, item] of preview.events.entries()) {
      const bundled = bundle.events[at];
      if (!bundled || !isSelected(item)) continue;
      const twin = item.applyMode === "update_managed" && managedTwinOf(item, this.events);
      if (twin) Object.assign(twin, { enabled: bundled.enabled, revision: twin.revision + 1 });
      else {
        const event = { ...bundled, name: item.proposedName, script: scriptOf(item) };
        const order = this.events.definitions.filter(({ eventTypeKey }) => eventTypeKey === item.eventTypeKey).length;
        this.events.add({ ...event, order, enabled: event.enabled && this.events.validate(event).ok });
      }
      result[twin ? "managedEventsUpdated" : "eventsCreated"] += 1;
    }
    this.reviews.delete(previewSessionId);
    return result;
  }
}
