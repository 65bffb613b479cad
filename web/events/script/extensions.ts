import {
  acceptCompletion,
  autocompletion,
  closeBrackets,
  closeBracketsKeymap,
  completionKeymap,
} from "@codemirror/autocomplete";
import { defaultKeymap, history, historyKeymap } from "@codemirror/commands";
import { defaultHighlightStyle, syntaxHighlighting } from "@codemirror/language";
import { EditorState, type Extension, Prec } from "@codemirror/state";
import {
  drawSelection,
  EditorView,
  highlightActiveLine,
  highlightActiveLineGutter,
  highlightSpecialChars,
  keymap,
  lineNumbers,
  placeholder,
} from "@codemirror/view";
import type { CompletionCatalog } from "./catalog";
import { scriptCompletionSource } from "./completion";
import { eventScriptLanguage, scriptHighlightStyle } from "./language";
import { scriptEditorTheme } from "./theme";

/** What every script editor has, whoever hosts it. */
export const commonExtensions: Extension = [
  highlightSpecialChars(),
  history(),
  drawSelection(),
  keymap.of([...closeBracketsKeymap, ...defaultKeymap, ...historyKeymap]),
  lineNumbers(),
  highlightActiveLine(),
  highlightActiveLineGutter(),
  eventScriptLanguage,
  syntaxHighlighting(defaultHighlightStyle, { fallback: true }),
  syntaxHighlighting(scriptHighlightStyle),
  closeBrackets(),
  Prec.highest(keymap.of([{ key: "Tab", run: acceptCompletion }])),
  keymap.of(completionKeymap),
  EditorView.lineWrapping,
  scriptEditorTheme,
  // The active line is painted over the selection, so the style sheet drops it while there is one.
  EditorView.editorAttributes.compute(["selection"], ({ selection }) => ({
    class: selection.main.empty ? "" : "cm-has-selection",
  })),
];

export const accessExtensions = (editable: boolean, readOnly: boolean, text: string, label: string): Extension => [
  EditorView.editable.of(editable),
  EditorState.readOnly.of(readOnly || !editable),
  EditorView.contentAttributes.of({ "aria-label": label, ...(editable && { tabindex: "0" }) }),
  text === "" ? [] : placeholder(text),
];

export const completionExtension = (catalog: CompletionCatalog): Extension =>
  autocompletion({ override: [scriptCompletionSource(catalog)], maxRenderedOptions: 40, icons: false });
