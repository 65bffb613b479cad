import { create } from "zustand";
import { type ClientSettings, commandClient } from "../bridge";

export const eventsListPanelWidths = { min: 288, max: 520, initial: 352 };

export const defaultClientSettings = (): NormalizedClientSettings => ({
  rememberLastSelectedProfile: true,
  autoRestoreSession: true,
  autoAcceptFirstUseTrust: true,
  autoOpenActiveLog: true,
  navigationTabDisplay: "icon-only",
  eventStatusFilter: "show-all",
  eventCategoryFilter: "__all_events__",
  eventListViewStyle: "grouped",
  eventEditorLayout: "workspace",
  eventsListPanelWidth: eventsListPanelWidths.initial,
});

/** The value if it is one of the choices, else the first choice. */
const oneOf = <const Choice extends string>(value: string, first: Choice, ...others: Choice[]) =>
  others.find((choice) => choice === value) ?? first;

function normalizeWidth(width: number) {
  const { min, max, initial } = eventsListPanelWidths;
  return Number.isFinite(width) ? Math.min(max, Math.max(min, Math.round(width))) : initial;
}

/** Brings the settings into the values that the screens offer. */
export function normalizeClientSettings(settings: ClientSettings) {
  return {
    ...settings,
    navigationTabDisplay: oneOf(settings.navigationTabDisplay, "icon-only", "text-only", "icon-and-text"),
    eventStatusFilter: oneOf(settings.eventStatusFilter, "show-all", "enabled", "disabled"),
    eventCategoryFilter: settings.eventCategoryFilter.trim() ? settings.eventCategoryFilter : "__all_events__",
    eventListViewStyle: oneOf(settings.eventListViewStyle, "grouped", "comfortable", "compact"),
    eventEditorLayout: oneOf(settings.eventEditorLayout, "workspace", "classic"),
    eventsListPanelWidth: normalizeWidth(settings.eventsListPanelWidth),
  };
}

export type NormalizedClientSettings = ReturnType<typeof normalizeClientSettings>;

/** The settings in effect. A change acts at once, and lasts beyond this run only once it is stored. */
export const useClientSettings = create(defaultClientSettings);

export function changeClientSettings(changes: Partial<ClientSettings>) {
  useClientSettings.setState((settings) => normalizeClientSettings({ ...settings, ...changes }));
}

let lastSave: Promise<unknown> = Promise.resolve();

/**
 * Stores these keys and leaves the others as they are stored. Saves run one at a time, so the settings page and the
 * events workspace never write an older value over the other's newer one.
 */
export function storeClientSettings(changes: Partial<ClientSettings>) {
  const save = lastSave.then(async () => {
    const stored = await commandClient.loadClientSettings();
    await commandClient.saveClientSettings(normalizeClientSettings({ ...stored, ...changes }));
  });
  lastSave = save.catch(() => {});
  return save;
}
