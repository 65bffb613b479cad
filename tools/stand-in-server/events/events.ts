import type {
  EventDefinition,
  EventDefinitionInput,
  EventSnapshot,
  ScriptState,
  ScriptValidationResult,
  TokenValues,
} from "../../../web/events/api/records";
import type { Hub } from "../core/hub";
import { ApiError, findById } from "../core/router";
import { builtInFunctions } from "./built-ins";
import { eventTypes, globalVariables } from "./catalog";
import { dryRun } from "./dry-run";
import { ScriptLibrary } from "./library";
import { refuseField, requireRevision } from "./refusals";
import { Transfer } from "./transfer";
import { validateScript } from "./validate";

/** A definition without what the server derives from the catalog and the script each time it answers. */
export type StoredEvent = Omit<
  EventDefinition,
  "eventTypeCategory" | "eventTypeDisplayName" | "eventTypeExists" | "validation" | "runnable" | "canDelete"
>;

export class Events {
  types = eventTypes();
  definitions: StoredEvent[] = [];
  /** By event type key, newest first. */
  snapshots: Record<string, EventSnapshot[]> = {};
  readonly library: ScriptLibrary;
  readonly transfer: Transfer;

  constructor(private readonly hub: Hub) {
    this.library = new ScriptLibrary(hub, () => this.definitions.map(({ script }) => script));
    this.transfer = new Transfer(hub, this);
    this.addDefinitionRoutes();

    const { router } = hub;
    router.add("GET /api/events/catalog", "events.view", () => ({
      catalog: this.types,
      globalVariables,
      functions: builtInFunctions,
    }));
    router.add("GET /api/events/snapshots", "events.manage", ({ query }) => ({
      snapshots: this.snapshots[query.get("eventTypeKey") ?? ""],
    }));
    router.add<ScriptState>("POST /api/events/validate-script", "events.manage", ({ body }) => this.validate(body));
    router.add<ScriptState & { tokens: TokenValues }>("POST /api/events/preview", "events.manage", ({ body }) => {
      const validation = this.validate(body);
      const globals = this.library.globals.map(({ name, displayValue }) => [`global.${name}`, displayValue]);
      return {
        validation,
        ...(validation.ok && dryRun(body.script, { ...body.tokens, ...Object.fromEntries(globals) })),
      };
    });
  }

  /** Stores a definition as it is given, without the checks of the API. */
  add(fields: Partial<StoredEvent> & { name: string }): StoredEvent {
    const stored = {
      id: this.hub.newId("event"),
      revision: 1,
      enabled: true,
      eventTypeKey: "player.join",
      order: 0,
      description: "",
      script: 'log("Hello")\n',
      scriptVersion: "KV.v1",
      source: "USER",
      retiredUnsupported: false,
      ...fields,
    };
    this.definitions.push(stored);
    return stored;
  }

  validate({ eventTypeKey, script }: Omit<ScriptState, "scriptVersion">): ScriptValidationResult {
    const tokens = [...(this.typeOf(eventTypeKey)?.tokens ?? []), ...globalVariables];
    return validateScript(script, { tokens, functionNames: this.library.functionNames });
  }

  private addDefinitionRoutes(): void {
    const { router } = this.hub;
    router.add("GET /api/events", "events.view", () => ({
      events: this.definitions.map((stored) => this.describe(stored)),
    }));
    router.add<EventDefinitionInput>("POST /api/events", "events.manage", ({ body, user }) => {
      const stored = this.add(this.accept(body));
      this.hub.audit({
        actor: user,
        action: "event.created",
        summary: `Created the event ${stored.name}.`,
        target: stored.id,
      });
      return { event: this.describe(stored) };
    });
    router.add<EventDefinitionInput & { baseRevision: number }>(
      "PUT /api/events/:id",
      "events.manage",
      ({ id, user, body: { baseRevision, ...input } }) => {
        const stored = findById(this.definitions, id, "event_not_found");
        requireRevision(stored, baseRevision, "event");
        Object.assign(stored, this.accept(input), { revision: stored.revision + 1 });
        this.hub.audit({
          actor: user,
          action: "event.updated",
          summary: `Updated the event ${stored.name}.`,
          target: id,
        });
        return { event: this.describe(stored) };
      },
    );
    router.add("DELETE /api/events/:id", "events.manage", ({ id, user }) => {
      const stored = findById(this.definitions, id, "event_not_found");
      if (stored.source !== "USER") throw new ApiError(409, "event_managed", "managed events cannot be deleted");
      this.definitions.splice(this.definitions.indexOf(stored), 1);
      this.hub.audit({
        actor: user,
        action: "event.deleted",
        summary: `Deleted the event ${stored.name}.`,
        target: id,
      });
    });
  }

  private typeOf(key: string) {
    return this.types.find((type) => type.key === key);
  }

  /** A script that does not validate is stored, but switched off. */
  private accept(input: EventDefinitionInput): EventDefinitionInput {
    if (input.name.trim() === "") refuseField("name", "Event name is required.");
    if (!this.typeOf(input.eventTypeKey)) refuseField("eventTypeKey", "Choose an event type of the catalog.");
    return { ...input, name: input.name.trim(), enabled: input.enabled && this.validate(input).ok };
  }

  private describe(stored: StoredEvent): EventDefinition {
    const type = this.typeOf(stored.eventTypeKey);
    const validation = this.validate(stored);
    return {
      ...stored,
      eventTypeCategory: type?.category,
      eventTypeDisplayName: type?.displayName,
      eventTypeExists: type !== undefined,
      validation,
      runnable: stored.enabled && validation.ok && type !== undefined && !stored.retiredUnsupported,
      canDelete: stored.source === "USER",
    };
  }
}
