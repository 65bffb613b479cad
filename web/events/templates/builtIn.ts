import type { EventTemplate, EventTypeEntry } from "../api/records";
import { t } from "../texts";

export type TemplateMetadata = {
  displayName: string;
  audience: "beginner" | "advanced";
  actionKind: "debug" | "notify" | "automate";
  deliveryKind: "local" | "discord" | "telnet";
  noiseLevel: "low" | "high";
  purpose: string;
  dependencyNote?: string;
  customizationPoints: string[];
  sortOrder: number;
};

/** The template's own name and description are not translated: a server's template is recognised by that name. */
type BuiltInTemplate = { eventTypeKey: string; template: EventTemplate; metadata: TemplateMetadata };

const leadingKeyword = /^\s*(?:set|if|elseif|else|end|function|return|while|for|foreach|break|continue)\b/i;
const finalThen = /\bthen(?=\s*$)/i;

export function normalizeTemplateScript(lines: string[]): string {
  const capitals = (word: string) => word.toUpperCase();
  const script = lines.map((line) => line.replace(leadingKeyword, capitals).replace(finalThen, capitals)).join("\n");
  return `${script.trimEnd()}\n`;
}

const logging = { audience: "beginner", actionKind: "debug", deliveryKind: "local", noiseLevel: "low" } as const;
const notifying = { audience: "beginner", actionKind: "notify", deliveryKind: "discord", noiseLevel: "low" } as const;

export const builtInEventTemplates: BuiltInTemplate[] = [
  {
    eventTypeKey: "player.join",
    template: {
      name: "Log player join",
      description: "Record a simple log line when a player joins the server.",
      script: normalizeTemplateScript(['log(format("Player joined: {0}", $player.name))']),
    },
    metadata: {
      ...logging,
      sortOrder: 10,
      displayName: t("create.builtInTemplates.playerJoinedLog.name"),
      purpose: t("create.builtInTemplates.playerJoinedLog.purpose"),
      customizationPoints: [
        t("create.builtInTemplates.playerJoinedLog.customizeMessage"),
        t("create.builtInTemplates.playerJoinedLog.customizeFollowUp"),
      ],
    },
  },
  {
    eventTypeKey: "player.join",
    template: {
      name: "Discord notify on join",
      description: "Send a Discord message when a player joins the server.",
      script: normalizeTemplateScript([
        'discord_embed("your-channel-key", "", format("{0} joined the server", $player.name))',
      ]),
    },
    metadata: {
      ...notifying,
      sortOrder: 20,
      displayName: t("create.builtInTemplates.playerJoinedDiscord.name"),
      purpose: t("create.builtInTemplates.playerJoinedDiscord.purpose"),
      dependencyNote: t("create.builtInTemplates.playerJoinedDiscord.dependencyNote"),
      customizationPoints: [
        t("create.builtInTemplates.playerJoinedDiscord.customizeChannel"),
        t("create.builtInTemplates.playerJoinedDiscord.customizeMessage"),
      ],
    },
  },
  {
    eventTypeKey: "player.leave",
    template: {
      name: "Log player leave",
      description: "Record a simple log line when a player leaves the server.",
      script: normalizeTemplateScript(['log(format("Player left: {0}", $player.name))']),
    },
    metadata: {
      ...logging,
      sortOrder: 30,
      displayName: t("create.builtInTemplates.playerLeftLog.name"),
      purpose: t("create.builtInTemplates.playerLeftLog.purpose"),
      customizationPoints: [
        t("create.builtInTemplates.playerLeftLog.customizeMessage"),
        t("create.builtInTemplates.playerLeftLog.customizeFollowUp"),
      ],
    },
  },
  {
    eventTypeKey: "player.leave",
    template: {
      name: "Discord notify on leave",
      description: "Send a Discord message when a player leaves the server.",
      script: normalizeTemplateScript([
        'discord_embed("your-channel-key", "", format("{0} left the server", $player.name))',
      ]),
    },
    metadata: {
      ...notifying,
      sortOrder: 40,
      displayName: t("create.builtInTemplates.playerLeftDiscord.name"),
      purpose: t("create.builtInTemplates.playerLeftDiscord.purpose"),
      dependencyNote: t("create.builtInTemplates.playerLeftDiscord.dependencyNote"),
      customizationPoints: [
        t("create.builtInTemplates.playerLeftDiscord.customizeChannel"),
        t("create.builtInTemplates.playerLeftDiscord.customizeMessage"),
      ],
    },
  },
  {
    eventTypeKey: "player.chat",
    template: {
      name: "Log help requests",
      description: "Highlight chat messages that start with a help-style trigger.",
      script: normalizeTemplateScript([
        "set local.message = trim($chat_content)",
        'if starts_with(lower(local.message), "!help") then',
        '  log(format("Help requested by {0}: {1}", $player.name, local.message))',
        "end",
      ]),
    },
    metadata: {
      ...logging,
      sortOrder: 50,
      displayName: t("create.builtInTemplates.chatHelpLog.name"),
      purpose: t("create.builtInTemplates.chatHelpLog.purpose"),
      customizationPoints: [
        t("create.builtInTemplates.chatHelpLog.customizeTrigger"),
        t("create.builtInTemplates.chatHelpLog.customizeEscalation"),
      ],
    },
  },
  {
    eventTypeKey: "player.chat",
    template: {
      name: "Discord alert for suspicious chat",
      description: "Send a staff-facing Discord alert for a watched chat phrase.",
      script: normalizeTemplateScript([
        "set local.message = lower(trim($chat_content))",
        'if contains(local.message, "admin help") then',
        '  discord_embed("your-staff-channel-key", "Chat Alert", format("{0}: {1}", $player.name, $chat_content), "#ff8800")',
        "end",
      ]),
    },
    metadata: {
      ...notifying,
      audience: "advanced",
      noiseLevel: "high",
      sortOrder: 60,
      displayName: t("create.builtInTemplates.chatSuspiciousDiscord.name"),
      purpose: t("create.builtInTemplates.chatSuspiciousDiscord.purpose"),
      dependencyNote: t("create.builtInTemplates.chatSuspiciousDiscord.dependencyNote"),
      customizationPoints: [
        t("create.builtInTemplates.chatSuspiciousDiscord.customizeChannel"),
        t("create.builtInTemplates.chatSuspiciousDiscord.customizePhrase"),
      ],
    },
  },
];

const sameName = (one: EventTemplate, other: EventTemplate) =>
  one.name.trim().toLowerCase() === other.name.trim().toLowerCase();

const builtInsOf = (key: string) => builtInEventTemplates.filter(({ eventTypeKey }) => eventTypeKey === key);

export const builtInTemplateFor = (eventTypeKey: string, template: EventTemplate) =>
  builtInsOf(eventTypeKey).find((builtIn) => sameName(builtIn.template, template));

/** A server's template of the same name wins. */
export const mergeBuiltInTemplates = (catalog: EventTypeEntry[]): EventTypeEntry[] =>
  catalog.map((type) => {
    const missing = builtInsOf(type.key)
      .map(({ template }) => template)
      .filter((template) => !type.templates.some((own) => sameName(own, template)));
    return missing.length === 0 ? type : { ...type, templates: [...type.templates, ...missing] };
  });
