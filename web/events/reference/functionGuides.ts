import { t } from "../texts";
import type { functionGuideTexts } from "../texts/guides";

function guide(name: keyof typeof functionGuideTexts, examples: string[]) {
  const notes = [t(`reference.functionGuides.${name}.note1`), t(`reference.functionGuides.${name}.note2`)];
  return { name, notes, examples };
}

const loadRoster = "SET local.roster = getLivePlayerRoster()";

const guides = [
  guide("get", [
    loadRoster,
    'SET local.first_player = get(get(local.roster, "items"), "0")',
    'SET local.first_name = get(local.first_player, "displayName")',
  ]),
  guide("count", [
    loadRoster,
    'SET local.total_players = count(get(local.roster, "items"))',
    "SET local.name_length = count($player.name)",
  ]),
  guide("resolvePlayerIdentity", [
    "SET local.identity = resolvePlayerIdentity($player.uid)",
    "IF local.identity.matched THEN",
    '  log(format("Resolved {0}", local.identity.canonicalPlayerId))',
    "END",
  ]),
  guide("getLivePlayerRoster", [
    loadRoster,
    "SET local.count = local.roster.count",
    'SET local.first_player = get(local.roster.items, "0")',
  ]),
  guide("sendGlobalMessage", [
    'SET local.result = sendGlobalMessage("Server restart soon")',
    "IF NOT local.result.ok THEN",
    "  log(local.result.errorMessage)",
    "END",
  ]),
  guide("sendPrivateSystemMessage", [
    'SET local.result = sendPrivateSystemMessage($player.uid, "Hello")',
    "IF NOT local.result.ok THEN",
    "  log(local.result.errorCode)",
    "END",
  ]),
];

export const usageGuideFor = (functionName: string) => guides.find(({ name }) => name === functionName.trim());
