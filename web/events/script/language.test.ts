import { StringStream } from "@codemirror/language";
import { expect, test } from "vitest";
import { scriptTokenizer } from "./language";

/** Each token that is not white space as `kind:text`. */
function tokenize(script: string) {
  const state = scriptTokenizer.startState();
  const tokens: string[] = [];
  for (const line of script.split("\n")) {
    for (const stream = new StringStream(line, 4, 2); !stream.eol(); stream.start = stream.pos) {
      const kind = scriptTokenizer.token(stream, state)?.replace("script", "").toLowerCase();
      expect(stream.pos).toBeGreaterThan(stream.start);
      if (stream.current().trim()) tokens.push(`${kind ?? "plain"}:${stream.current()}`);
    }
  }
  return tokens.join(" ");
}

test.each([
  ['Set global.cooldown = "arming"', 'keyword:Set variable:global.cooldown operator:= string:" string:arming string:"'],
  ["IF NOT local.result.ok THEN", "keyword:IF keyword:NOT variable:local.result.ok keyword:THEN"],
  ["local x>=1.5 y TRUE", "keyword:local plain:x operator:>= number:1.5 plain:y atom:TRUE"],
  [
    "count($, $a.b) # why",
    "function:count punctuation:( variable:$ punctuation:, variable:$a.b punctuation:) comment:# why",
  ],
  ['"Hi {{$player.name}}#"', 'string:" string:Hi  string:{{ variable:$player.name string:}} string:# string:"'],
  ['"{{"}}" end', 'string:" string:{{ variable:" string:}} string:" keyword:end'],
  [String.raw`"a\"b\{{c" end`, String.raw`string:" string:a\"b\{{c string:" keyword:end`],
  ['"open\nif" if', 'string:" string:open string:if string:" keyword:if'],
  ['"ends in \\\nx"', 'string:" string:ends in \\ string:x string:"'],
  ["  @kick-all:now x @say", "meta:@ function:kick-all:now plain:x plain:@ plain:say"],
  ["x = @@(3s)listplayers\n@ say", "plain:x operator:= meta:@@(3s) function:listplayers meta:@ plain:say"],
])("colours %j", (script, tokens) => {
  expect(tokenize(script)).toBe(tokens);
});
