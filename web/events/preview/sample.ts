import { isJsonObject } from "../api/json";
import type { EventTypeEntry, TokenValues } from "../api/records";
import { objectDetailPaths } from "../script/memberPaths";
import { filterTokensByScriptVersion } from "../script/version";
import { t } from "../texts";

export function sampleTokensFor(eventType: EventTypeEntry | undefined, scriptVersion: string): TokenValues {
  const entries = filterTokensByScriptVersion(eventType?.tokens ?? [], scriptVersion).flatMap((token) =>
    token.kind === "object"
      ? objectDetailPaths(token.name, token.detailLines ?? []).map((path) => [`${token.name}.${path}`, ""])
      : [[token.name, token.example ?? ""]],
  );
  return Object.fromEntries(entries);
}

/** Throws the text to show when the sample is not a flat JSON object. */
export function parseSamplePayload(text: string): TokenValues {
  const sample: unknown = JSON.parse(text);
  if (!isJsonObject(sample)) throw new Error(t("errors.samplePayloadObject"));
  const entries = Object.entries(sample).map(([key, value]) => {
    if (typeof value === "object" && value !== null) throw new Error(t("errors.samplePayloadScalar", { key }));
    return [key, String(value ?? "")];
  });
  return Object.fromEntries(entries);
}
