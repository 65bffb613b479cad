import { expect, test } from "vitest";
import { filterTokensByScriptVersion, normalizeScriptVersion } from "./version";

test("blank and legacy tags become the current one, unknown tags stay", () => {
  const tags = [null, " ", "kv.V1", " FENN5.v2 ", " KV.v2 "];
  expect(tags.map(normalizeScriptVersion)).toEqual(["KV.v1", "KV.v1", "KV.v1", "KV.v1", "KV.v2"]);
});

test("a token is kept when it names no version or one that normalises alike", () => {
  const tokens = [undefined, [], ["fenn5.v2"], ["KV.v2"]].map((supportedScriptVersions, index) => ({
    name: `$t${index}`,
    description: "",
    supportedScriptVersions,
  }));
  expect(filterTokensByScriptVersion(tokens, "kv.v1").map(({ name }) => name)).toEqual(["$t0", "$t1", "$t2"]);
});
