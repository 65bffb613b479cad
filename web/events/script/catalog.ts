import type { BuiltInFunction, ReusableFunction, TokenDescription } from "../api/records";

/** The vocabulary that a host hands to the editor. Keep its identity stable: a new one rebuilds the option lists. */
export type CompletionCatalog = {
  builtins: BuiltInFunction[];
  tokens: TokenDescription[];
  reusableFunctions: Pick<ReusableFunction, "name" | "enabled" | "signature" | "description">[];
};

export const emptyCompletionCatalog: CompletionCatalog = { builtins: [], tokens: [], reusableFunctions: [] };
