import { read } from "../../bridge";
import { t } from "../texts";
import { memberOf } from "./json";
import { pathSegment } from "./path";
import * as readers from "./readers";
import type { EventDefinitionInput, ReusableFunctionInput, ScriptState } from "./records";
import type { ApiRequest } from "./request";
import { unwrapApiResult, unwrapOptionalApiResult } from "./results";

// Callers pass whole drafts; the server is sent exactly the members that it knows.
const scriptBody = ({ eventTypeKey, script, scriptVersion }: ScriptState) => ({ eventTypeKey, script, scriptVersion });

function functionBody({ name, enabled, description, script, scriptVersion }: ReusableFunctionInput) {
  return { name, enabled, description, script, scriptVersion };
}

function eventBody(input: EventDefinitionInput) {
  return { ...functionBody(input), eventTypeKey: input.eventTypeKey, order: input.order };
}

const eventOf = (json: unknown) => read.optional(readers.readDefinition)(memberOf(json, "event"));
const functionOf = (json: unknown) => readers.readReusableFunction(memberOf(json, "function"));

/** The workspace's endpoints. Each fails with the text to show, or with a blank one when the server gave a blank one. */
export function eventsClient(request: ApiRequest) {
  const send = async (fallback: string, ...call: Parameters<ApiRequest>) =>
    unwrapApiResult(await request(...call), fallback);
  const optionalList = async (fallback: string, name: string) =>
    memberOf(unwrapOptionalApiResult(await request("GET", `/api/events/${name}`), fallback), name);

  return {
    loadCatalog: async () => readers.readCatalog(await send(t("errors.loadCatalog"), "GET", "/api/events/catalog")),

    async listEvents() {
      const json = await send(t("errors.loadDefinitions"), "GET", "/api/events");
      return read.list(readers.readDefinition)(memberOf(json, "events"));
    },
    async createEvent(input: EventDefinitionInput, fallback = t("errors.createEvent")) {
      return eventOf(await send(fallback, "POST", "/api/events", eventBody(input)));
    },
    async saveEvent(id: string, baseRevision: number, input: EventDefinitionInput) {
      const body = { baseRevision, ...eventBody(input) };
      return eventOf(await send(t("errors.saveEvent"), "PUT", `/api/events/${pathSegment(id)}`, body));
    },
    async deleteEvent(id: string) {
      await send(t("errors.deleteEvent"), "DELETE", `/api/events/${pathSegment(id)}`);
    },

    async validateScript(script: ScriptState, fallback = t("errors.validateScript")) {
      return readers.readValidation(await send(fallback, "POST", "/api/events/validate-script", scriptBody(script)));
    },
    async previewScript(script: ScriptState, tokens: Record<string, unknown>) {
      const body = { ...scriptBody(script), tokens };
      return readers.readPreview(await send(t("errors.previewScript"), "POST", "/api/events/preview", body));
    },
    async listSnapshots(eventTypeKey: string) {
      const path = `/api/events/snapshots?eventTypeKey=${encodeURIComponent(eventTypeKey)}`;
      return read.list(readers.readSnapshot)(memberOf(await send(t("errors.loadSnapshots"), "GET", path), "snapshots"));
    },

    listGlobals: async () =>
      read.list(readers.readSharedGlobal)(await optionalList(t("errors.loadGlobals"), "globals")),

    async unsetGlobal(name: string) {
      await send(t("errors.unsetSharedGlobal"), "DELETE", `/api/events/globals/${pathSegment(name)}`);
    },

    async listFunctions() {
      return read.list(readers.readReusableFunction)(
        await optionalList(t("errors.loadReusableFunctions"), "functions"),
      );
    },
    async createFunction(input: ReusableFunctionInput) {
      const body = functionBody(input);
      return functionOf(await send(t("errors.createReusableFunction"), "POST", "/api/events/functions", body));
    },
    async saveFunction(id: string, baseRevision: number, input: ReusableFunctionInput) {
      const path = `/api/events/functions/${pathSegment(id)}`;
      const body = { ...functionBody(input), baseRevision };
      return functionOf(await send(t("errors.saveReusableFunction"), "PUT", path, body));
    },
    async validateFunction(input: ReusableFunctionInput) {
      const path = "/api/events/functions/validate";
      return functionOf(await send(t("errors.validateReusableFunction"), "POST", path, functionBody(input))).validation;
    },
    async deleteFunction(id: string) {
      await send(t("errors.deleteReusableFunction"), "DELETE", `/api/events/functions/${pathSegment(id)}`);
    },
  };
}
