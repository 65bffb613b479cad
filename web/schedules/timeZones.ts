export const localTimeZone = () => Intl.DateTimeFormat().resolvedOptions().timeZone || "UTC";

/** The engine's zones. Engines leave out UTC and a zone's other names, so those that matter here are put before them. */
export function timeZoneChoices(taskZone: string): string[] {
  const listed = Intl.supportedValuesOf?.("timeZone") ?? [];
  const unlisted = ["UTC", taskZone, localTimeZone()].filter((zone) => !listed.includes(zone));
  return [...new Set(unlisted), ...listed];
}
