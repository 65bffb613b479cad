import { useLucideContext } from "lucide-react";
import { createElement, forwardRef, type ReactNode, type Ref } from "react";

/** The form in which each of the kit's icon modules hands its drawing to the kit's factory. */
export interface IconData {
  name?: string;
  size?: number;
  width?: number;
  height?: number;
  node: [tag: string, attributes: Record<string, unknown>, ...rest: unknown[]][];
  aliases?: unknown[];
}

interface IconProps {
  color?: string;
  size?: number | string;
  width?: number | string;
  height?: number | string;
  strokeWidth?: number | string;
  absoluteStrokeWidth?: boolean;
  nonScalingStroke?: boolean;
  className?: string;
  children?: ReactNode;
  [attribute: string]: unknown;
}

/** The tokens of all the lists, each once, in the order of their first use. */
const classesOf = (...lists: unknown[]) => {
  const tokens = new Set<string>();
  for (const list of lists) {
    if (typeof list !== "string") continue;
    for (const token of list.split(/\s+/)) if (token) tokens.add(token);
  }
  return [...tokens].join(" ");
};

const namesItself = (attributes: Record<string, unknown>) =>
  Object.keys(attributes).some(
    (name) => (name.startsWith("aria-") || name === "role" || name === "title") && attributes[name] != null,
  );

const pascalCase = (name: string) => name.replace(/(?:^|[-_\s]+)(\w)/g, (_, first: string) => first.toUpperCase());

/**
 * Makes the same `svg` as the kit's own factory, attribute for attribute and in the same order, with less work at each
 * render: the kit builds every attribute anew, through helpers and two components, which each icon of the first screen
 * pays for in the script interpreter. What depends only on the icon is worked out once here, in one component.
 */
export default function createLucideIcon(icon: IconData) {
  const aliases = (icon.aliases ?? []).filter((alias) => typeof alias === "string" && alias.trim() !== "");
  const ownClasses = classesOf(
    "lucide",
    icon.name && `lucide-${icon.name}`,
    ...aliases.map((alias) => `lucide-${alias}`),
  );
  const drawnWidth = icon.size ?? icon.width ?? 24;
  const viewBox = `0 0 ${drawnWidth} ${icon.size ?? icon.height ?? 24}`;

  // biome-ignore lint/correctness/noComponentHookFactories: called once for each icon, as its module is read, as the kit's own factory is
  const Icon = forwardRef(function Icon(
    {
      color,
      size,
      width,
      height,
      strokeWidth,
      absoluteStrokeWidth,
      nonScalingStroke,
      className,
      children,
      // The kit's own component takes these too, and sets neither.
      iconNode: _iconNode,
      icon: _icon,
      ...rest
    }: IconProps,
    ref: Ref<SVGSVGElement>,
  ) {
    const shared = useLucideContext() ?? {};
    const shownWidth = width ?? size ?? shared.size ?? 24;
    let stroke = strokeWidth ?? shared.strokeWidth ?? 2;
    if (absoluteStrokeWidth ?? shared.absoluteStrokeWidth) {
      const scaled = (Number(stroke) * drawnWidth) / Number(shownWidth);
      if (Number.isFinite(scaled)) stroke = scaled;
    }
    const extraClasses = classesOf(shared.className, className);
    const nonScaling = nonScalingStroke ?? shared.nonScalingStroke;
    return createElement(
      "svg",
      {
        ref,
        xmlns: "http://www.w3.org/2000/svg",
        width: shownWidth,
        height: height ?? size ?? shared.size ?? 24,
        viewBox,
        fill: "none",
        // An empty colour leaves the default, as in the kit.
        stroke: (color ?? shared.color) || "currentColor",
        strokeWidth: stroke,
        strokeLinecap: "round",
        strokeLinejoin: "round",
        className: extraClasses ? classesOf(ownClasses, extraClasses) : ownClasses,
        ...(namesItself(rest) ? {} : { "aria-hidden": "true" }),
        ...rest,
      },
      [
        ...icon.node.map(([tag, attributes]) =>
          createElement(tag, nonScaling ? { vectorEffect: "non-scaling-stroke", ...attributes } : attributes),
        ),
        ...(Array.isArray(children) ? children : [children]),
      ],
    );
  });
  if (icon.name) Icon.displayName = pascalCase(icon.name);
  return Icon;
}
