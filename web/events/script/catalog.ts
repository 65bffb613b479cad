import { read } from "../../bridge";
import { memberOf } from "../api/json";
import { readCatalog, readReusableFunction } from "../api/readers";
import type { BuiltInFunction, ReusableFunction, TokenDescription } from "../api/records";

/** The vocabulary that a host hands to the editor. Keep its identity stable: a new one rebuilds the option lists. */
export type CompletionCatalog = {
  builtins: BuiltInFunction[];
  tokens: TokenDescription[];
  reusableFunctions: Pick<ReusableFunction, "name" | "enabled" | "signature" | "description">[];
};

export const emptyCompletionCatalog: CompletionCatalog = { builtins: [], tokens: [], reusableFunctions: [] };

/** From the server's answers for its catalog and for its reusable functions. What is missing counts as empty. */
export function readCompletionCatalog(catalogJson: unknown, functionsJson: unknown): CompletionCatalog {
  const { functions, globalVariables } = readCatalog(catalogJson);
  const reusableFunctions = read.list(readReusableFunction)(memberOf(functionsJson, "functions"));
  return { builtins: functions, tokens: globalVariables, reusableFunctions };
}
