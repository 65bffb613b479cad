import type { ClientSettings } from "../../bridge";
import { changeClientSettings, storeClientSettings, useClientSettings } from "../../shell";
import type { TextKey } from "../texts";
import { reportFailure } from "./status";
import { withinVisit } from "./visit";

/** A filter that could not be stored is taken back; the shape of the screen stays as the user made it. */
const preferences = {
  eventStatusFilter: { failure: "errors.saveStatusPreference", takenBack: true },
  eventCategoryFilter: { failure: "errors.saveCategoryPreference", takenBack: true },
  eventListViewStyle: { failure: "errors.saveListViewStylePreference", takenBack: false },
  eventEditorLayout: { failure: "errors.saveEditorLayout", takenBack: false },
  eventsListPanelWidth: { failure: "errors.saveListWidth", takenBack: false },
} satisfies Partial<Record<keyof ClientSettings, { failure: TextKey; takenBack: boolean }>>;

/** The value acts at once, and is then stored. */
export async function updateEventPreference<Key extends keyof typeof preferences>(
  key: Key,
  value: ClientSettings[Key],
) {
  const previous = useClientSettings.getState()[key];
  changeClientSettings({ [key]: value });
  try {
    await withinVisit(storeClientSettings({ [key]: value }));
  } catch (failure) {
    const overtaken = useClientSettings.getState()[key] !== value;
    if (preferences[key].takenBack && !overtaken) changeClientSettings({ [key]: previous });
    reportFailure(failure, preferences[key].failure);
  }
}
