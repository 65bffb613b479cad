import type { ScriptPreviewResult, TokenValues } from "../../../web/events/api/records";

type Values = Map<string, string>;

const functions: Record<string, (...values: string[]) => string | boolean> = {
  format: (template, ...values) => template.replace(/\{(\d+)\}/g, (_, at) => values[Number(at)] ?? ""),
  lower: (text) => text.toLowerCase(),
  upper: (text) => text.toUpperCase(),
  trim: (text) => text.trim(),
  contains: (text, part) => text.includes(part),
  starts_with: (text, prefix) => text.startsWith(prefix),
  empty: (text) => text === "",
};

/** Cuts at a separator that stands outside strings and parentheses. */
function splitOutside(text: string, separator: string): string[] {
  const parts = [""];
  let depth = 0;
  for (const piece of text.match(/"(?:\\.|[^"\\])*"|==|./g) ?? []) {
    depth += Number(piece === "(") - Number(piece === ")");
    if (piece === separator && depth === 0) parts.push("");
    else parts[parts.length - 1] += piece;
  }
  return parts.map((part) => part.trim());
}

/** Knows strings, variables, `==`, `+` and a few functions. Everything else stands for itself. */
function evaluate(expression: string, values: Values): string {
  const operands = (text: string, separator: string) =>
    splitOutside(text, separator).map((part) => evaluate(part, values));
  if (splitOutside(expression, "==").length > 1) return String(new Set(operands(expression, "==")).size === 1);
  if (splitOutside(expression, "+").length > 1) {
    return String(operands(expression, "+").reduce((sum, value) => sum + Number(value), 0));
  }
  if (expression.startsWith('"')) {
    return expression.slice(1, -1).replace(/\{\{([^}]+)\}\}/g, (_, name) => values.get(name) ?? "");
  }
  const [, name, list = ""] = /^(\w+)\((.*)\)$/.exec(expression) ?? [];
  if (name) return String((functions[name] ?? ((...all) => all.filter(Boolean).join(" | ")))(...operands(list, ",")));
  return /^(?:\$|local\.|global\.)/.test(expression) ? (values.get(expression) ?? "") : expression;
}

export const kindOf = (value: string) =>
  /^(?:true|false)$/.test(value) ? "bool" : /^-?\d+(?:\.\d+)?$/.test(value) ? "number" : "string";

const variables = (values: Values, scope: string) =>
  [...values]
    .filter(([name]) => name.startsWith(scope))
    .map(([name, displayValue]) => ({ name: name.slice(scope.length), displayValue, kind: kindOf(displayValue) }));

/** Walks a valid script once, line by line. A loop's body runs once, and a command that awaits a reply times out. */
export function dryRun(script: string, tokens: TokenValues): ScriptPreviewResult {
  const values: Values = new Map(Object.entries(tokens));
  const result: ScriptPreviewResult = { outputs: [], branches: [], globalChanges: [], locals: [], globals: [] };
  const blocks: { running: boolean; done: boolean }[] = [];

  function branch(kind: string, condition: string, line: number) {
    const block = (kind === "if" ? undefined : blocks.pop()) ?? { running: false, done: false };
    const reached = !block.done && blocks.every(({ running }) => running);
    const taken = reached && !["", "false", "0"].includes(evaluate(condition, values));
    if (reached) result.branches.push({ branch: kind, line, taken });
    blocks.push({ running: taken, done: block.done || taken });
  }

  function perform(text: string, line: number) {
    const [, verb, target, expression] = /^(set|unset) (\S+)(?: = (.*))?$/i.exec(text) ?? [];
    if (verb && target) {
      const displayValue = evaluate(expression ?? "", values);
      if (expression === undefined) values.delete(target);
      else values.set(target, displayValue);
      const change = { action: verb.toLowerCase(), name: target.replace("global.", ""), displayValue };
      if (target.startsWith("global.")) result.globalChanges.push(change);
    } else if (text.startsWith("wait(")) {
      result.outputs.push({
        kind: "preview",
        line,
        message: `Suspended and resumed after ${evaluate(text, values)} ms.`,
      });
    } else if (text.startsWith("@")) result.outputs.push({ kind: "command", line, message: text.slice(1) });
    else if (text.includes("(")) {
      result.outputs.push({ kind: text.slice(0, text.indexOf("(")), line, message: evaluate(text, values) });
    }
  }

  for (const [at, source] of script.split(/\r?\n/).entries()) {
    const [text, line] = [source.trim(), at + 1];
    const [, kind, condition = "true"] = /^(if|else if|else)(?: (.*) then)?$/i.exec(text) ?? [];
    if (kind) branch(kind.toLowerCase(), condition, line);
    else if (/^(?:for each|function)\b/i.test(text)) blocks.push({ running: /^for/i.test(text), done: true });
    else if (/^end$/i.test(text)) blocks.pop();
    else if (text.startsWith("#") || blocks.some(({ running }) => !running)) continue;
    else if (text.includes("@@")) {
      result.runtimeError = {
        code: "command_timeout",
        line,
        column: source.indexOf("@@") + 1,
        message: "The game server did not answer the command in time.",
        command: text.replace(/.*@@(?:\([^)]*\))?/, ""),
        phase: "response",
        queueWaitMillis: 12,
        responseWaitMillis: 1000,
      };
      break;
    } else perform(text, line);
  }
  return { ...result, locals: variables(values, "local."), globals: variables(values, "global.") };
}
