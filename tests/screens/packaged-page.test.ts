import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "./fixtures";
import { builtPage } from "./support/host";

const builtFiles = () => readdirSync(builtPage, { recursive: true, encoding: "utf8" });

test("the page carries each font in the one format that the window reads", () => {
  const formats = builtFiles().flatMap((file) => /\.(woff2?|ttf|otf|eot)$/.exec(file)?.[1] ?? []);
  expect(new Set(formats)).toEqual(new Set(["woff2"]));
});

test("every script is ASCII, which the window keeps as its bytes, without a decoded copy", () => {
  const scripts = builtFiles().filter((file) => file.endsWith(".js"));
  expect(scripts.length).toBeGreaterThan(1);
  const outside = scripts.filter((file) => readFileSync(join(builtPage, file)).some((byte) => byte > 0x7f));
  expect(outside).toEqual([]);
});
