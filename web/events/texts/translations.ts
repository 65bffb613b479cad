import i18next from "i18next";

const defaultLocale = "en";

/** The text tables. Only the event screens read texts, so the library comes with their code, not with the first screen's. */
export const translations = i18next.createInstance();

void translations.init({
  lng: defaultLocale,
  fallbackLng: defaultLocale,
  supportedLngs: [defaultLocale],
  ns: ["app", "common", "events"],
  defaultNS: "app",
  initAsync: false,
  returnNull: false,
  // React escapes what it renders.
  interpolation: { escapeValue: false },
  resources: {
    en: {
      app: { notifications: { dismiss: "Dismiss" } },
      common: { actions: { cancel: "Cancel", previous: "Previous" }, loading: { label: "Loading" } },
    },
  },
});
