import type { EventDefinitionInput, ReusableFunctionInput } from "../../../web/events/api/records";
import { ApiError } from "../core/router";

// The file format is this server's own. The client passes the text through unread.

const format = "tarn-stand-in-events/1";
const largestBundleBytes = 5 * 1024 * 1024;

export type BundledEvent = Omit<EventDefinitionInput, "order"> & { source: string };

export interface Bundle {
  functions: ReusableFunctionInput[];
  events: BundledEvent[];
}

export const calledBy = <Callee extends { name: string }>(script: string, functions: Callee[]) =>
  functions.filter(({ name }) => new RegExp(`(?<!function |\\w)${name}\\(`, "i").test(script));

const portable = ({ name, enabled, description, script, scriptVersion }: ReusableFunctionInput) => ({
  name,
  enabled,
  description,
  script,
  scriptVersion,
});

/** The events, and those of the library's functions that they need. */
export function writeBundle(events: BundledEvent[], library: ReusableFunctionInput[]): string {
  const needed = new Set(events.flatMap(({ script }) => calledBy(script, library)));
  for (const { script } of needed) for (const callee of calledBy(script, library)) needed.add(callee);
  const bundle: Bundle = {
    functions: [...needed].map(portable),
    events: events.map((event) => ({ ...portable(event), eventTypeKey: event.eventTypeKey, source: event.source })),
  };
  return `${JSON.stringify({ format, ...bundle }, null, 2)}\n`;
}

export function readBundle(text: string): Bundle {
  if (Buffer.byteLength(text) > largestBundleBytes) {
    throw new ApiError(413, "bundle_too_large", "The file is larger than the 5 MB that an event bundle may have.");
  }
  const notABundle = new ApiError(400, "invalid_bundle", "The file is not a TARN event bundle.");
  try {
    const parsed = JSON.parse(text.replace(/^\uFEFF/, ""));
    if (parsed.format === format && Array.isArray(parsed.functions) && Array.isArray(parsed.events)) return parsed;
  } catch {
    throw notABundle;
  }
  throw notABundle;
}
