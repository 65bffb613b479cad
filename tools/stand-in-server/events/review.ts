import type { ReusableFunctionInput } from "../../../web/events/api/records";
import type { ImportEventItem, ImportFunctionItem, ImportIssue } from "../../../web/events/api/transferRecords";
import { type Bundle, type BundledEvent, calledBy } from "./bundle";
import type { Events } from "./events";

// Item ids depend on the bundle alone, so that a client's choices fit a review that is made again.

const issue = (severity: string, code: string, message: string): ImportIssue => ({ severity, code, message });

const functionId = ({ name }: { name: string }) => `function:${name}`;

function sideEffectsOf(script: string): ImportIssue[] {
  const rules = [
    [/^\s*(?:un)?set global\./im, "writes_globals", "This script changes shared globals."],
    [/^\s*@|@@/m, "console_commands", "This script sends console commands to the game server."],
  ] as const;
  return rules.filter(([pattern]) => pattern.test(script)).map(([, code, message]) => issue("warning", code, message));
}

function judged(source: ReusableFunctionInput, applyMode: string, issues: ImportIssue[]) {
  const has = (severity: string) => issues.some((found) => found.severity === severity);
  const applicable = has("warning") ? "warning" : "ready";
  const status = applyMode !== "none" ? applicable : has("error") ? "blocked" : "info";
  const { name, description, script, scriptVersion } = source;
  return { name, description, script, scriptVersion, status, applyMode, issues, defaultSelected: applyMode !== "none" };
}

function judgeFunction(bundled: ReusableFunctionInput, { library }: Events) {
  const present = library.functions.find(({ name }) => name === bundled.name);
  if (!present) return judged(bundled, "create", sideEffectsOf(bundled.script));
  return judged(bundled, "none", [
    present.script === bundled.script
      ? issue("info", "already_present", "This server already has the same function.")
      : issue("error", "name_conflict", "This server has another function of this name."),
  ]);
}

export const managedTwinOf = ({ name }: { name: string }, { definitions }: Events) =>
  definitions.find((stored) => stored.source !== "USER" && stored.name === name);

function judgeEvent(bundled: BundledEvent, events: Events) {
  const blocked = (code: string, message: string) => judged(bundled, "none", [issue("error", code, message)]);
  if (!events.types.some(({ key }) => key === bundled.eventTypeKey)) {
    return blocked("unknown_event_type", `This server does not know the event type ${bundled.eventTypeKey}.`);
  }
  if (bundled.source !== "USER") {
    if (managedTwinOf(bundled, events)) return judged(bundled, "update_managed", []);
    return blocked("managed_event_missing", "This server does not ship this managed event.");
  }
  const issues = sideEffectsOf(bundled.script);
  if (!events.definitions.some(({ name }) => name === bundled.name)) return judged(bundled, "create", issues);
  issues.push(issue("warning", "duplicate_name", "An event of this name exists, so this one is renamed."));
  return { ...judged(bundled, "create", issues), proposedName: `${bundled.name} (Imported)` };
}

/** What importing the bundle would do to this server, item by item in the bundle's order. */
export function reviewItems(bundle: Bundle, events: Events) {
  const needsOf = ({ script }: { script: string }) => calledBy(script, bundle.functions).map(functionId);
  return {
    functions: bundle.functions.map(
      (bundled): ImportFunctionItem => ({
        id: functionId(bundled),
        dependencyItemIds: needsOf(bundled),
        ...judgeFunction(bundled, events),
      }),
    ),
    events: bundle.events.map(
      (bundled, at): ImportEventItem => ({
        id: `event:${at}`,
        source: bundled.source,
        eventTypeKey: bundled.eventTypeKey,
        proposedName: bundled.name,
        requiredFunctionIds: needsOf(bundled),
        ...judgeEvent(bundled, events),
      }),
    ),
  };
}
