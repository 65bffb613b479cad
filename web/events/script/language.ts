import { HighlightStyle, StreamLanguage, type StreamParser, type StringStream } from "@codemirror/language";
import { tags } from "@lezer/highlight";

const highlightTags = {
  keyword: tags.keyword,
  atom: tags.atom,
  string: tags.string,
  number: tags.number,
  comment: tags.comment,
  scriptVariable: tags.variableName,
  scriptFunction: tags.function(tags.variableName),
  operator: tags.operator,
  meta: tags.meta,
  punctuation: tags.punctuation,
};

type TokenKind = keyof typeof highlightTags | null;

type TokenizerState = { inString: boolean; inPlaceholder: boolean; atLineStart: boolean; expectingCommand: boolean };

const keywords = new Set("set unset if then else end and or not function return local global for each in".split(" "));
const atoms = new Set(["true", "false", "null"]);

function readInString(stream: StringStream, state: TokenizerState): TokenKind {
  if (state.inPlaceholder) {
    if (stream.match("}}")) {
      state.inPlaceholder = false;
      return "string";
    }
    if (!stream.match(/^(?:\$|local\.|global\.)[A-Za-z_][\w.]*/)) stream.next();
    return "scriptVariable";
  }
  if (stream.eat('"')) state.inString = false;
  else if (stream.match("{{")) state.inPlaceholder = true;
  else {
    while (!stream.eol() && !stream.match('"', false) && !stream.match("{{", false)) {
      if (stream.next() === "\\") stream.next();
    }
  }
  return "string";
}

function readName(stream: StringStream): TokenKind {
  const name = stream.current().toLowerCase();
  if ((name === "local" || name === "global") && stream.match(/^\.[\w.]*/)) return "scriptVariable";
  if (keywords.has(name)) return "keyword";
  if (atoms.has(name)) return "atom";
  return stream.peek() === "(" ? "scriptFunction" : null;
}

function readCode(stream: StringStream, state: TokenizerState): TokenKind {
  if (state.expectingCommand) {
    state.expectingCommand = false;
    if (stream.match(/^[A-Za-z_][\w.:-]*/)) return "scriptFunction";
  }
  if (stream.eat("#")) {
    stream.skipToEnd();
    return "comment";
  }
  if (stream.eat('"')) {
    state.inString = true;
    return "string";
  }
  if (stream.match(/^\$[\w.]*/)) return "scriptVariable";
  if (stream.match(/^@@(?:\([^)]+\))?/) || (state.atLineStart && stream.eat("@"))) {
    state.expectingCommand = Boolean(stream.match(/^[A-Za-z_]/, false));
    return "meta";
  }
  if (stream.match(/^\d+(?:\.\d+)?/)) return "number";
  if (stream.eat(/[(),]/)) return "punctuation";
  if (stream.match(/^(?:[!=<>]=|[-+*/%!=<>])/)) return "operator";
  if (stream.match(/^[A-Za-z_]\w*/)) return readName(stream);
  stream.next();
  return null;
}

/** Only colours the script: the server alone decides what it means. */
export const scriptTokenizer = {
  name: "event-script",
  startState: () => ({ inString: false, inPlaceholder: false, atLineStart: true, expectingCommand: false }),
  token(stream, state) {
    if (stream.sol()) {
      state.atLineStart = true;
      state.expectingCommand = false;
    }
    if (stream.eatSpace()) return null;
    const kind = state.inString ? readInString(stream, state) : readCode(stream, state);
    state.atLineStart = false;
    return kind;
  },
  tokenTable: highlightTags,
  languageData: { commentTokens: { line: "#" } },
} satisfies StreamParser<TokenizerState>;

export const eventScriptLanguage = StreamLanguage.define<TokenizerState>(scriptTokenizer);

export const scriptHighlightStyle = HighlightStyle.define([
  { tag: highlightTags.keyword, color: "#93c5fd", fontWeight: "bold" },
  { tag: highlightTags.atom, color: "#c4b5fd", fontWeight: "bold" },
  { tag: highlightTags.string, color: "#86efac" },
  { tag: highlightTags.number, color: "#f9a8d4" },
  { tag: highlightTags.comment, color: "#94a3b8", fontStyle: "italic" },
  { tag: highlightTags.scriptVariable, color: "#fcd34d" },
  { tag: highlightTags.scriptFunction, color: "#7dd3fc" },
  { tag: highlightTags.operator, color: "#e2e8f0" },
  { tag: highlightTags.meta, color: "#fca5a5", fontWeight: "bold" },
  { tag: highlightTags.punctuation, color: "#cbd5e1" },
]);
