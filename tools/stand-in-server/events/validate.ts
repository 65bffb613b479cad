import type { ScriptDiagnostic, ScriptValidationResult, TokenDescription } from "../../../web/events/api/records";

export interface Vocabulary {
  /** Null when the tokens depend on the caller, as in a reusable function. */
  tokens: TokenDescription[] | null;
  functionNames: string[];
}

interface Finding extends ScriptDiagnostic {
  fix?(lines: string[]): string[];
}

const opensBlock = /^\s*(?:if|for each|function)\b/i;
const closesBlock = /^\s*end\b/i;

/** The line with its comment cut and the texts of its strings blanked, so that columns stay true. */
const codeOf = (line: string) =>
  line
    .replace(/"(?:\\.|[^"\\])*"/g, (text) => " ".repeat(text.length - 1).concat("_"))
    .replace(/#.*/, "")
    .trimEnd();

/** Two blanks a level, the statement keywords in capitals, one line break at the end. */
function formatScript(lines: string[]): string {
  let depth = 0;
  const formatted = lines.map((line) => {
    if (closesBlock.test(line)) depth = Math.max(depth - 1, 0);
    const indent = "  ".repeat(/^\s*else\b/i.test(line) ? Math.max(depth - 1, 0) : depth);
    if (opensBlock.test(line)) depth += 1;
    const keywords = /^(?:set|unset|else if|if|else|end|for each|function|return)\b|(?<=^(?:else )?if .*)\bthen$/gi;
    return line.trim() && indent + line.trim().replace(keywords, (keyword) => keyword.toUpperCase());
  });
  return formatted.join("\n").trimEnd().replace(/.$/, "$&\n");
}

function* checkLine(text: string, at: number, { tokens, functionNames }: Vocabulary): Generator<Finding> {
  const code = codeOf(text);
  const finding = (severity: string, name: string, index: number, message: string, fixed?: string): Finding => ({
    severity,
    code: name,
    message,
    line: at + 1,
    column: index + 1,
    fix: fixed === undefined ? undefined : (lines) => lines.with(at, fixed),
  });

  if (code.includes('"')) {
    yield finding("error", "unterminated_string", code.indexOf('"'), "This string is never closed.");
    return;
  }
  if (/^\s*(?:else )?if\b/i.test(code) && !/\bthen$/i.test(code)) {
    const fixed = `${text.slice(0, code.length)} THEN${text.slice(code.length)}`;
    yield finding("error", "missing_then", code.length, "Expected THEN after the condition.", fixed);
  }
  for (const { 0: name, index } of code.matchAll(/\b[a-z_]\w*(?=\()/gi)) {
    if (!functionNames.includes(name) && !/^\s*function\b/i.test(code)) {
      yield finding("error", "unknown_function", index, `There is no function named ${name}.`);
    }
  }
  for (const { 0: name, index } of tokens ? code.matchAll(/\$\w+/g) : []) {
    const token = tokens?.find((candidate) => candidate.name === name);
    if (!token) yield finding("error", "unknown_token", index, `This event type has no token ${name}.`);
    else if (token.replacedBy) {
      const fixed = text.slice(0, index) + token.replacedBy + text.slice(index + name.length);
      yield finding("warning", "deprecated_token", index, `${name} is deprecated. Use ${token.replacedBy}.`, fixed);
    }
  }
}

function* checkBlocks(lines: string[]): Generator<Finding> {
  const open: number[] = [];
  for (const [at, line] of lines.entries()) {
    if (opensBlock.test(line)) open.push(at);
    else if (closesBlock.test(line) && open.pop() === undefined) {
      const message = "This END closes no block.";
      yield { severity: "error", code: "unexpected_end", message, line: at + 1, fix: (all) => all.toSpliced(at, 1) };
    }
  }
  for (const at of open) {
    const message = "This block is never closed with END.";
    yield { severity: "error", code: "missing_end", message, line: at + 1, column: 1, fix: (all) => [...all, "END"] };
  }
}

/** A few rules in place of a parser. One fix is suggested at a time, so that the client has to ask again. */
export function validateScript(script: string, vocabulary: Vocabulary): ScriptValidationResult {
  const lines = script.trimEnd().split(/\r?\n/);
  const findings = [...lines.flatMap((line, at) => [...checkLine(line, at, vocabulary)]), ...checkBlocks(lines)];
  if (script.trim() === "") findings.push({ severity: "error", code: "empty_script", message: "The script is empty." });
  const fixed = findings.find(({ fix }) => fix)?.fix?.(lines);
  return {
    ok: findings.every(({ severity }) => severity !== "error"),
    diagnostics: findings.map(({ fix: _, ...diagnostic }) => diagnostic),
    formattedScript: formatScript(lines),
    suggestedScript: fixed && formatScript(fixed),
  };
}
