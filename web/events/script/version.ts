import type { TokenDescription } from "../api/records";

export const currentScriptVersion = "KV.v1";

const legacyTags = ["kv.v1", "fenn5.v2"];

/** A tag that the client does not know stays as it is: the server may be newer. */
export function normalizeScriptVersion(value: string | null | undefined): string {
  const tag = (value ?? "").trim();
  return tag === "" || legacyTags.includes(tag.toLowerCase()) ? currentScriptVersion : tag;
}

export function filterTokensByScriptVersion(tokens: TokenDescription[], version: string): TokenDescription[] {
  const wanted = normalizeScriptVersion(version);
  return tokens.filter(
    ({ supportedScriptVersions: tags }) => !tags?.length || tags.some((tag) => normalizeScriptVersion(tag) === wanted),
  );
}
