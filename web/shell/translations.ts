import i18next from "i18next";
import { initReactI18next } from "react-i18next";

const defaultLocale = "en";

/** The text tables. Only the event screens read texts from here, and they bring the `events` table with them. */
export const translations = i18next.createInstance();

void translations.use(initReactI18next).init({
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
