import { expect, test } from "vitest";
import { readPreview } from "../api/readers";
import { diagnosticTitle, globalChangeText, previewSummary, runtimeErrorLines } from "./descriptions";

test.each([
  [{ line: 1200, column: 3, code: "bad" }, "Line 1,200, column 3 (bad)"],
  [{ line: 2, column: 0 }, "Line 2"],
  [{ column: 4, code: "bad" }, "Diagnostic (bad)"],
])("a diagnostic at %j is titled %j", (place, title) => {
  expect(diagnosticTitle({ severity: "error", message: "", ...place })).toBe(title);
});

test("the summary counts in singular and plural, unless the run failed or did nothing", () => {
  expect(
    [{ outputs: [{}], branches: [{}, {}] }, { runtimeError: {} }, {}].map(readPreview).map(previewSummary),
  ).toEqual([
    "Preview completed with 1 output, 2 branch decisions, and 0 shared-state changes.",
    "Preview ran into a runtime error.",
    "Preview completed. No outputs, branch decisions, or shared-state changes were produced.",
  ]);
});

test("a runtime error lists only the evidence that it has", () => {
  const error = { code: "x", line: 3, column: 1, message: "Late.", queueWaitMillis: 0, capturedBytes: 2048, phase: "" };
  expect(runtimeErrorLines(error)).toEqual(["Line 3, column 1: Late.", "Captured evidence: 0 line(s), 2,048 bytes"]);
});

test("a value that looks like a placeholder is shown as it is", () => {
  expect(globalChangeText({ action: "set", name: "{{value}}", displayValue: "$& {{name}}" })).toBe(
    "set global.{{value}} = $& {{name}}",
  );
});
