import type { EventTemplate, EventTypeEntry } from "../api/records";
import { t } from "../texts";
import { builtInTemplateFor, type TemplateMetadata } from "./builtIn";

export type TemplateEntry = { eventType: EventTypeEntry; template: EventTemplate; metadata: TemplateMetadata };

function kindsOf(name: string, script: string): Pick<TemplateMetadata, "actionKind" | "deliveryKind"> {
  if (script.includes("discord_")) return { actionKind: "notify", deliveryKind: "discord" };
  return {
    actionKind: name.includes("debug") || script.includes("log(") ? "debug" : "automate",
    deliveryKind: script.includes("telnet(") || script.includes("telnet_capture(") ? "telnet" : "local",
  };
}

/** A server sends no metadata with its templates, so for those that the client does not know it is guessed. */
export function templateMetadata(eventType: EventTypeEntry, template: EventTemplate): TemplateMetadata {
  const builtIn = builtInTemplateFor(eventType.key, template);
  if (builtIn) return builtIn.metadata;

  const name = template.name.toLowerCase();
  const description = template.description.trim();
  const script = template.script.trim();
  const kinds = kindsOf(name, script);
  const announces = kinds.deliveryKind === "discord" || ["player.join", "player.leave"].includes(eventType.key);
  return {
    ...kinds,
    displayName: template.name,
    audience: script.split("\n").length <= 5 && script.length <= 220 ? "beginner" : "advanced",
    noiseLevel: name.includes("all") || description.toLowerCase().includes("every") ? "high" : "low",
    purpose: description || t("create.templateFallbacks.purpose", { eventType: eventType.displayName }),
    customizationPoints: announces
      ? [t("create.templateFallbacks.customizeChannel"), t("create.templateFallbacks.customizeMessage")]
      : [t("create.templateFallbacks.customizeEventName"), t("create.templateFallbacks.customizeBehavior")],
    sortOrder: 1000,
  };
}

export const hasScript = (template: EventTemplate) => template.script.trim() !== "";

/** In the catalog's order. */
export const templateEntriesOf = (eventType: EventTypeEntry): TemplateEntry[] =>
  eventType.templates.map((template) => ({ eventType, template, metadata: templateMetadata(eventType, template) }));

/** What a new draft can start from, the client's own templates first. */
export const starterTemplates = (eventTypes: EventTypeEntry[]) =>
  eventTypes
    .flatMap(templateEntriesOf)
    .filter(({ template }) => hasScript(template))
    .sort(
      (a, b) =>
        a.metadata.sortOrder - b.metadata.sortOrder ||
        a.eventType.displayName.localeCompare(b.eventType.displayName) ||
        a.metadata.displayName.localeCompare(b.metadata.displayName),
    );

export const templateKey = ({ eventType, template }: TemplateEntry) =>
  `${eventType.key}/${eventType.templates.indexOf(template)}`;
