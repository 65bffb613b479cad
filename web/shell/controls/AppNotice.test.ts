import { createElement } from "react";
import { renderToStaticMarkup } from "react-dom/server";
import { expect, test } from "vitest";
import { AppNotice, type NoticeTone } from "./AppNotice";

const iconOf = (tone: string) => {
  // A tone from outside the four has to render all the same.
  const markup = renderToStaticMarkup(createElement(AppNotice, { tone: tone as NoticeTone, message: "Noted." }));
  return { markup, icon: /class="lucide (lucide-[a-z-]+)/.exec(markup)?.[1] };
};

test.each([
  ["success", "lucide-circle-check"],
  ["error", "lucide-x"],
  ["important", "lucide-triangle-exclamation-point"],
  ["info", "lucide-info"],
  ["warning", "lucide-info"],
  ["", "lucide-info"],
])("the tone %j shows the icon %s", (tone, icon) => {
  expect(iconOf(tone).icon).toBe(icon);
});

test("an unknown tone still carries its own class", () => {
  const outer = /^<div [^>]*>/.exec(iconOf("warning").markup)?.[0];
  expect(outer).toContain('class="app-notice app-notice-warning app-notice-stack"');
  expect(outer).toContain('role="status"');
});
