import { EditorView } from "@codemirror/view";

const monospace = 'ui-monospace, SFMono-Regular, Consolas, "Liberation Mono", Menlo, monospace';

export const scriptEditorTheme = EditorView.theme(
  {
    "&": {
      color: "#e2e8f0",
      backgroundColor: "rgba(15, 23, 42, 0.92)",
      border: "1px solid rgba(96, 165, 250, 0.18)",
      borderRadius: "0.8rem",
    },
    "&.cm-focused": { outline: "1px solid rgba(96, 165, 250, 0.34)" },
    ".cm-scroller": { overflow: "auto", fontFamily: monospace, fontSize: "0.95rem" },
    ".cm-content": { padding: "0.9rem 0", minHeight: "clamp(12rem, 30vh, 22rem)", caretColor: "#e2e8f0" },
    ".cm-line": { padding: "0 0.9rem" },
    ".cm-placeholder": { color: "#8091a7" },
    ".cm-gutters": {
      color: "#64748b",
      backgroundColor: "rgba(2, 6, 23, 0.55)",
      borderRight: "1px solid rgba(96, 165, 250, 0.12)",
    },
    ".cm-lineNumbers .cm-gutterElement": { minWidth: "2.4rem", padding: "0 0.55rem" },
    ".cm-activeLine": { backgroundColor: "rgba(30, 41, 59, 0.58)" },
    ".cm-activeLineGutter": { color: "#cbd5e1", backgroundColor: "rgba(30, 41, 59, 0.7)" },
    ".cm-cursor, .cm-dropCursor": { borderLeftColor: "#e2e8f0" },
    ".cm-selectionBackground, &.cm-focused > .cm-scroller > .cm-selectionLayer .cm-selectionBackground": {
      background: "rgba(59, 130, 246, 0.28)",
    },
    ".cm-tooltip": {
      backgroundColor: "rgba(2, 6, 23, 0.97)",
      border: "1px solid rgba(96, 165, 250, 0.28)",
      borderRadius: "0.5rem",
    },
    ".cm-tooltip.cm-tooltip-autocomplete > ul": {
      maxHeight: "16rem",
      padding: "0.25rem",
      fontFamily: monospace,
      fontSize: "0.85rem",
      "& > li": { padding: "0.2rem 0.5rem", borderRadius: "0.3rem", color: "#cbd5e1" },
      "& > li[aria-selected]": { color: "#f8fafc", backgroundColor: "rgba(59, 130, 246, 0.32)" },
    },
    ".cm-completionDetail": { marginLeft: "0.6rem", color: "#94a3b8", fontSize: "0.78rem", fontStyle: "normal" },
    ".cm-completionMatchedText": { color: "#93c5fd", fontWeight: "bold", textDecoration: "none" },
    ".cm-tooltip.cm-completionInfo": {
      maxWidth: "26rem",
      padding: "0.5rem 0.7rem",
      backgroundColor: "rgba(2, 6, 23, 0.98)",
      fontSize: "0.82rem",
      whiteSpace: "pre-wrap",
    },
  },
  { dark: true },
);
