import { eventsListPanelWidths } from "../../shell";

const { min: narrowest, max: widest } = eventsListPanelWidths;
const keptForWorkspace = 560;
const splitterWidth = 14;
const keyboardStep = 24;

export type WidthBounds = { min: number; max: number };

/** An area that has not been laid out yet has the width 0. */
export function listWidthBounds(areaWidth: number): WidthBounds {
  const room = areaWidth > 0 ? Math.floor(areaWidth - keptForWorkspace - splitterWidth) : widest;
  return { min: narrowest, max: Math.max(narrowest, Math.min(widest, room)) };
}

export const clampWidth = (width: number, { min, max }: WidthBounds) => Math.min(Math.max(Math.round(width), min), max);

/** Undefined for a key that does not move the splitter. */
export function widthAfterKey(key: string, width: number, bounds: WidthBounds): number | undefined {
  const wanted = {
    ArrowLeft: width - keyboardStep,
    ArrowRight: width + keyboardStep,
    Home: bounds.min,
    End: bounds.max,
  };
  const next = new Map(Object.entries(wanted)).get(key);
  return next === undefined ? undefined : clampWidth(next, bounds);
}
