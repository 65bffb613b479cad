import { eventTexts } from "./table";
import { translations } from "./translations";

type Leaves<Table> = {
  [Key in keyof Table & string]: Table[Key] extends string ? Key : `${Key}.${Leaves<Table[Key]>}`;
}[keyof Table & string];

type WithoutPlural<Key> = Key extends `${infer Base}_${"one" | "other"}` ? Base : Key;

export type TextKey =
  | WithoutPlural<Leaves<typeof eventTexts>>
  | `common:${"actions.cancel" | "actions.previous" | "loading.label"}`
  | "app:notifications.dismiss";

translations.addResourceBundle("en", "events", eventTexts);

/** Looks a text up in the namespace `events`. There is one locale, so components need no subscription. */
export const t = (key: TextKey, values?: Record<string, string | number>): string =>
  translations.t(key, { ns: "events", ...values });
