import { Annotation, Compartment, type Text } from "@codemirror/state";
import { EditorView } from "@codemirror/view";
import { type Ref, useEffectEvent, useImperativeHandle, useLayoutEffect, useRef } from "react";
import { type CompletionCatalog, emptyCompletionCatalog } from "./catalog";
import { accessExtensions, commonExtensions, completionExtension } from "./extensions";
import "./editor.css";

export type ScriptEditorHandle = {
  /** Line and column count from 1, and are clamped to the script. */
  focusPosition(line: number, column?: number): void;
  insertText(text: string): void;
};

export type ScriptEditorProps = {
  value: string;
  /** Reports the user's changes, never a new `value`. */
  onChange?: (value: string) => void;
  editable?: boolean;
  readOnly?: boolean;
  placeholderText?: string;
  completionData?: CompletionCatalog;
  className?: string;
  /** The field's accessible name. */
  label?: string;
  ref?: Ref<ScriptEditorHandle>;
};

const fromHost = Annotation.define<true>();
const access = new Compartment();
const completion = new Compartment();

const clamp = (value: number, lowest: number, highest: number) => Math.min(Math.max(value, lowest), highest);

function offsetOf(doc: Text, line: number, column: number) {
  const { from, to } = doc.line(clamp(Math.trunc(line) || 1, 1, doc.lines));
  return clamp(from + (Math.trunc(column) || 1) - 1, from, to);
}

/** A host that shows one script after another gives each its own `key`, or undo would bring back the one before. */
export function ScriptEditor({
  value,
  onChange,
  editable = true,
  readOnly = false,
  placeholderText = "",
  completionData = emptyCompletionCatalog,
  className = "events-script-editor",
  label = "Script",
  ref,
}: ScriptEditorProps) {
  const host = useRef<HTMLDivElement>(null);
  const editor = useRef<EditorView>(null);
  const shownText = useRef(value);

  const report = useEffectEvent((doc: Text) => {
    // The script keeps its kind of line end, so that undoing an edit gives the stored text again.
    shownText.current = doc.sliceString(0, doc.length, shownText.current.includes("\r\n") ? "\r\n" : "\n");
    onChange?.(shownText.current);
  });

  useLayoutEffect(() => {
    const view = new EditorView({
      parent: host.current ?? undefined,
      doc: shownText.current,
      extensions: [
        commonExtensions,
        access.of([]),
        completion.of([]),
        EditorView.updateListener.of(({ transactions, state }) => {
          if (transactions.some((change) => change.docChanged && !change.annotation(fromHost))) report(state.doc);
        }),
      ],
    });
    editor.current = view;
    return () => view.destroy();
  }, []);

  useLayoutEffect(() => {
    const view = editor.current;
    if (!view) return;
    view.dispatch({ effects: access.reconfigure(accessExtensions(editable, readOnly, placeholderText, label)) });
    // Content that cannot take the focus must still be scrollable by keyboard.
    view.scrollDOM.tabIndex = editable ? -1 : 0;
  }, [editable, readOnly, placeholderText, label]);

  useLayoutEffect(() => {
    editor.current?.dispatch({ effects: completion.reconfigure(completionExtension(completionData)) });
  }, [completionData]);

  useLayoutEffect(() => {
    const view = editor.current;
    if (!view || value === shownText.current) return;
    shownText.current = value;
    const doc = view.state.toText(value);
    if (doc.eq(view.state.doc)) return;
    view.dispatch({
      changes: { from: 0, to: view.state.doc.length, insert: doc },
      selection: { anchor: Math.min(view.state.selection.main.head, doc.length) },
      annotations: fromHost.of(true),
      scrollIntoView: true,
    });
  }, [value]);

  useImperativeHandle(
    ref,
    () => ({
      focusPosition(line, column = 1) {
        const view = editor.current;
        view?.dispatch({ selection: { anchor: offsetOf(view.state.doc, line, column) }, scrollIntoView: true });
        view?.focus();
      },
      insertText(text) {
        const view = editor.current;
        if (!view || view.state.readOnly) return;
        view.dispatch(view.state.replaceSelection(text), { scrollIntoView: true });
        view.focus();
      },
    }),
    [],
  );

  return <div ref={host} className={className} />;
}
