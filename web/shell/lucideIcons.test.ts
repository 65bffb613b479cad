import { LucideProvider, Users } from "lucide-react";
import * as usersModule from "lucide-react/icons/users";
import { type ComponentProps, createElement } from "react";
import { renderToStaticMarkup } from "react-dom/server";
import { expect, test } from "vitest";
import createLucideIcon, { type IconData } from "./lucideIcons";

// The kit's types leave out the drawing that each icon module exports beside its component.
const { __iconData: users } = usersModule as unknown as { __iconData: IconData };
const OwnUsers = createLucideIcon(users);
const aliased = createLucideIcon({ ...users, aliases: ["people", "", 3] });
const KitAliased = (await import("lucide-react")).createLucideIcon(users.name ?? "", users.node as never, ["people"]);

const markupOf = (icon: Parameters<typeof createElement>[0], props: object, shared?: object) => {
  const drawn = createElement(icon, props);
  // The provider's type asks for its children among the props, where they come as the last argument.
  const provided = shared && createElement(LucideProvider, shared as ComponentProps<typeof LucideProvider>, drawn);
  return renderToStaticMarkup(provided || drawn);
};

test.each<[string, object, object?]>([
  ["no props", {}],
  ["a size and a stroke", { size: 18, strokeWidth: 2.5 }],
  ["a size as text", { size: "1em" }],
  ["width and height apart from the size", { size: 18, width: 20, height: 10 }],
  ["a stroke kept absolute", { size: 48, strokeWidth: 2, absoluteStrokeWidth: true }],
  ["a stroke that does not scale", { nonScalingStroke: true }],
  ["a colour, and an empty one", { color: "red" }],
  ["an empty colour", { color: "" }],
  ["classes, repeated and spaced", { className: " shell-icon  lucide shell-icon " }],
  ["a name of its own", { "aria-label": "Users", role: "img" }],
  ["a title", { title: "Users" }],
  ["an empty label", { "aria-label": undefined }],
  ["attributes of its own, over the defaults", { fill: "blue", strokeLinecap: "square", "data-x": "1" }],
  ["children", { children: createElement("title", null, "People") }],
  ["the kit's shared settings", {}, { size: 16, strokeWidth: 1, color: "green", className: "shared" }],
  ["shared settings under its own", { size: 20, className: "own" }, { size: 16, className: "shared own" }],
  ["a shared absolute stroke", { size: 12 }, { absoluteStrokeWidth: true, nonScalingStroke: true }],
])("draws the kit's markup with %s", (_, props, shared) => {
  expect(markupOf(OwnUsers, props, shared)).toBe(markupOf(Users, props, shared));
});

test("draws the classes of the icon's other names", () => {
  expect(markupOf(aliased, { className: "x" })).toBe(markupOf(KitAliased, { className: "x" }));
});
