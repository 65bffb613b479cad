import { readdirSync } from "node:fs";
import { expect, test } from "./fixtures";
import { builtPage } from "./support/host";

test("the page carries each font in the one format that the window reads", () => {
  const formats = readdirSync(builtPage, { recursive: true, encoding: "utf8" }).flatMap(
    (file) => /\.(woff2?|ttf|otf|eot)$/.exec(file)?.[1] ?? [],
  );
  expect(new Set(formats)).toEqual(new Set(["woff2"]));
});
