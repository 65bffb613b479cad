import type { Completion, CompletionContext, CompletionResult } from "@codemirror/autocomplete";
import type { BuiltInFunction, TokenDescription } from "../api/records";
import type { CompletionCatalog } from "./catalog";

const keyword = (label: string, detail?: string, apply?: string): Completion => ({
  label,
  type: "keyword",
  detail,
  apply,
});

const languageOptions: Completion[] = [
  keyword("set", "assign a variable"),
  keyword("unset", "remove a variable"),
  keyword("if", "if <condition> then"),
  keyword("then"),
  keyword("else"),
  keyword("else if", "else if <condition> then"),
  keyword("end", "close a block"),
  keyword("for each", "for each local.item in <collection>"),
  keyword("in"),
  keyword("and"),
  keyword("or"),
  keyword("not"),
  keyword("function", "define a reusable function"),
  keyword("return", "return a value from a function"),
  keyword("local", "local.<name>, scoped to this run"),
  keyword("global", "global.<name>, shared and persisted"),
  ...["true", "false", "null"].map((label) => ({ label, type: "constant" })),
  keyword("if ... then", "conditional block", "if  then\n  \nend"),
  keyword("for each ... in", "iterate a collection", "for each local.item in \n  \nend"),
  keyword("function ...", "reusable function", "function name()\n  return \nend"),
];

const joinPresent = (separator: string, ...parts: (string | false | null | undefined)[]) =>
  parts.filter(Boolean).join(separator);

function tokenOptions(tokens: TokenDescription[], parent?: string): Completion[] {
  return tokens.flatMap((token) => {
    const label = joinPresent(".", parent, token.name);
    const replacement = token.replacedBy && `Use ${token.replacedBy} instead.`;
    const option: Completion = {
      label,
      type: token.kind === "object" || token.kind === "array" ? "class" : "variable",
      detail: joinPresent(" · ", token.kind, token.nullable && "nullable", token.category),
      info: token.deprecated
        ? joinPresent(" ", "Deprecated.", replacement, token.description).trim()
        : token.description,
      boost: token.deprecated ? -50 : 0,
    };
    return [option, ...tokenOptions(token.children ?? [], label)];
  });
}

const callOption = (name: string, detail: string, ...info: (string | null | undefined)[]): Completion => ({
  label: name,
  type: "function",
  detail,
  info: joinPresent("\n\n", ...info),
  apply: `${name}(`,
});

const builtInOption = ({ name, category, signature, description, example }: BuiltInFunction) =>
  callOption(name, joinPresent(" ", category, "built-in"), signature, description, example && `Example: ${example}`);

/** Builds the option lists once; the function that it gives runs on every key press. */
export function scriptCompletionSource(catalog: CompletionCatalog) {
  const tokens = tokenOptions(catalog.tokens);
  const general = [
    ...catalog.reusableFunctions
      .filter(({ enabled, name }) => enabled && name.trim() !== "")
      .map(({ name, signature, description }) => ({
        ...callOption(name, "reusable function", signature, description?.trim()),
        boost: 20,
      })),
    ...catalog.builtins.map(builtInOption),
    ...languageOptions,
  ];

  return (context: CompletionContext): CompletionResult | null => {
    if (context.state.doc.lineAt(context.pos).text.trimStart().startsWith("#")) return null;
    const token = context.matchBefore(/\$[\w.]*/);
    if (token) return { from: token.from, options: tokens, validFor: /^\$[\w.]*$/ };
    if (context.matchBefore(/(?:local|global)\.[\w.]*/)) return null;
    const word = context.matchBefore(/[A-Za-z_]\w*/);
    if (!word && !context.explicit) return null;
    return { from: word?.from ?? context.pos, options: general, validFor: /^\w*$/ };
  };
}
