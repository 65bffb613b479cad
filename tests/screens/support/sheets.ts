import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "@playwright/test";
import { builtPage } from "./host";

let classesBySheet: Map<string, Set<string>> | undefined;

/** The classes that each style sheet of the built page names in its selectors, by the sheet's path. */
function sheetClasses() {
  if (classesBySheet) return classesBySheet;
  classesBySheet = new Map();
  const assets = join(builtPage, "assets");
  for (const name of readdirSync(assets).filter((file) => file.endsWith(".css"))) {
    const rules = readFileSync(join(assets, name), "utf8").replace(/\/\*[\s\S]*?\*\//g, "");
    const classes = new Set<string>();
    // What stands before a "{" and after the declarations of the enclosing rule, if any, is a selector.
    for (const [, before = ""] of rules.matchAll(/([^{}]*)\{/g)) {
      const selector = before.slice(before.lastIndexOf(";") + 1).replace(/\[[^\]]*\]/g, "");
      if (selector.trimStart().startsWith("@")) continue;
      for (const [, name = ""] of selector.matchAll(/\.(-?[_a-zA-Z][\w-]*)/g)) classes.add(name);
    }
    classesBySheet.set(`/assets/${name}`, classes);
  }
  return classesBySheet;
}

/**
 * The classes on show whose rules stand only in sheets that the page has not read. Each page's rules come with its
 * code, so a component that names a class of a file imported by another page's code alone is drawn unstyled, unless
 * that page has been visited first.
 */
export async function unstyledClasses(page: Page) {
  const { shown, read } = await page.evaluate(() => ({
    shown: [...new Set([...document.querySelectorAll("[class]")].flatMap((element) => [...element.classList]))],
    read: [...document.styleSheets].flatMap((sheet) => (sheet.href ? [new URL(sheet.href).pathname] : [])),
  }));
  const sheets = sheetClasses();
  const styled = new Set(read.flatMap((path) => [...(sheets.get(path) ?? [])]));
  const known = new Set([...sheets.values()].flatMap((classes) => [...classes]));
  return shown.filter((name) => known.has(name) && !styled.has(name)).toSorted();
}
