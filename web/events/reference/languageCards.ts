import { currentScriptVersion } from "../script/version";
import { matchesSearch } from "../search";
import { t } from "../texts";
import type { quickReferenceTexts } from "../texts/guides";

/** A text, or inline code with the punctuation mark that follows it directly. */
export type Piece = string | { code: string; mark?: string };

export type LanguageCard = {
  title: string;
  body: Piece[];
  /** A second line, before the examples. */
  lead?: Piece[];
  examples: string[];
  notes?: string[];
  footers: Piece[][];
  /** Searched in place of the examples. */
  searchLines?: string[];
};

const text = (key: keyof typeof quickReferenceTexts) => t(`reference.quickReference.${key}`);
const code = (source: string, mark?: string) => ({ code: source, mark });

const objectExamples = [
  "set local.who = $player.name",
  "set local.msg = $payload.message",
  "set local.identity = resolvePlayerIdentity($player.uid)",
  "if local.identity.matched then",
  "set local.stats.chat.count = 1",
];

const objects: LanguageCard = {
  title: text("objectsTitle"),
  body: [
    code("$player"),
    text("objectsBodyPrefix"),
    code("$payload"),
    text("objectsBodyMiddle"),
    code(currentScriptVersion, "."),
    text("objectsBodySuffix"),
  ],
  examples: objectExamples,
  notes: [text("objectsNullNote"), text("objectsLocalsNote")],
  footers: [
    [
      text("objectsFooterPrefix"),
      code("set global.stats.count = 1"),
      text("objectsFooterMiddle"),
      code('get(value, "0")'),
      text("and"),
      code("count(value)"),
      text("objectsFooterSuffix"),
    ],
  ],
  searchLines: [...objectExamples, "count(getLivePlayerRoster().items)"],
};

const literal = '@say "local.message"';
const renderedLocal = '@say "{{local.message}}"';
const renderedToken = 'log("Player {{$player.name}} joined")';

const strings: LanguageCard = {
  title: text("stringTitle"),
  body: [
    text("stringBodyPrefix"),
    code(currentScriptVersion, "."),
    text("stringBodyMiddle"),
    code("{{value}}"),
    text("stringBodySuffix"),
  ],
  lead: [
    code(literal),
    text("stringExamplesMiddle"),
    code(renderedLocal),
    text("stringExamplesMiddle2"),
    code(renderedToken),
    text("stringExamplesSuffix"),
  ],
  examples: [literal, renderedLocal, renderedToken],
  footers: [
    [
      text("stringFooterPrefix"),
      code("{{"),
      text("or"),
      code("}}"),
      text("stringFooterSuffix"),
      code("\\{{"),
      text("and"),
      code("\\}}", "."),
    ],
  ],
};

const wait: LanguageCard = {
  title: text("waitTitle"),
  body: [
    code("wait(milliseconds)"),
    text("waitBodyPrefix"),
    code(currentScriptVersion),
    text("waitBodyMiddle"),
    code("60000"),
    text("waitBodySuffix"),
  ],
  examples: ['SET global.cooldown = "arming"', "wait(1500)", 'SET global.result = "done"'],
  footers: [
    [text("waitFooterPrefix"), code("wait(...)"), text("waitFooterMiddle"), code("global.*"), text("waitFooterSuffix")],
  ],
};

const telnet: LanguageCard = {
  title: text("telnetTitle"),
  body: [
    text("telnetBodyPrefix"),
    code("@command"),
    text("telnetBodyMiddle"),
    code("@@command"),
    text("telnetBodySuffix"),
  ],
  examples: [
    '@say "Hello survivors"',
    "SET local.server_version = @@version",
    "SET local.players_snapshot = @@(3s)listplayers",
  ],
  footers: [
    [code("@@"), text("telnetFooter"), code("@@(3s)..."), text("telnetFooterSuffix")],
    [text("telnetFooter2Prefix"), code("\\n", ","), text("telnetFooter2Suffix")],
  ],
  searchLines: ['@say "Hello survivors"', "@@version", "@@(3s)listplayers"],
};

const discordStatus: LanguageCard = {
  title: text("discordStatusTitle"),
  body: [
    code("discord_status(...)"),
    text("discordStatusBodyPrefix"),
    code("playing", ","),
    code("watching", ","),
    code("custom", ","),
    text("discordStatusBodyMiddle"),
    code("clear"),
    text("discordStatusBodySuffix"),
  ],
  examples: [
    'discord_status("playing", format("Watching {0} players", count(getLivePlayerRoster().items)))',
    'discord_status("watching", "Horde Night Prep")',
    'discord_status("custom", format("Server: {0}", $server_instance_id))',
    'discord_status("clear")',
  ],
  footers: [
    [
      text("discordStatusFooterPrefix"),
      code("clear"),
      text("discordStatusFooterMiddle"),
      code('discord_status("playing", "Boss wave")'),
      text("discordStatusFooterSuffix"),
    ],
  ],
};

const discordEmbed: LanguageCard = {
  title: text("discordEmbedTitle"),
  body: [
    code("discord_embed(...)"),
    text("discordEmbedBodyPrefix"),
    code("channel key"),
    text("discordEmbedBodyMiddle"),
    code("raw channel ID"),
    text("discordEmbedBodySuffix"),
  ],
  examples: [
    'discord_embed("general", "", format("{0} joined the server", $player.name))',
    'discord_embed("general", "Server Alert", format("{0}: {1}", $event_type, $chat_content), "#ff8800")',
    'discord_embed("general", "Trader Visit", format("{0} said {1}", $player.name, $chat_content), "#4dabf7", "", "TARN Automation", "https://example.com/trader.png", "")',
  ],
  footers: [
    [
      text("discordEmbedFooterPrefix"),
      code("#ff8800"),
      text("discordEmbedFooterMiddle"),
      code("http://", " /"),
      code("https://"),
      text("discordEmbedFooterSuffix"),
    ],
  ],
};

/** Inline code is left out. */
function searchText({ title, body, lead = [], examples, notes = [], footers, searchLines = examples }: LanguageCard) {
  const pieces = [...body, ...lead, ...notes, ...footers.flat()].filter((piece) => typeof piece === "string");
  return [title, ...pieces, ...searchLines].join(" ");
}

export const languageCardsMatching = (term: string) =>
  [objects, strings, wait, telnet, discordStatus, discordEmbed].filter((card) =>
    matchesSearch(term, [searchText(card)]),
  );
