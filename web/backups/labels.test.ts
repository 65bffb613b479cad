import { expect, test } from "vitest";
import { formatBytes } from "./labels";

test.each([
  [-5, "0 B"],
  [1023, "1023 B"],
  [1536, "1.5 KB"],
  [10_239, "10.0 KB"],
  [10_240, "10 KB"],
  [1024 ** 5, "1024 TB"],
])("%d bytes read %s", (bytes, text) => {
  expect(formatBytes(bytes)).toBe(text);
});
