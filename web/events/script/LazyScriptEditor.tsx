import { lazy, Suspense } from "react";
import type { ScriptEditorProps } from "./ScriptEditor";
import "./editor.css";

const Editor = lazy(async () => ({ default: (await import("./ScriptEditor")).ScriptEditor }));

/** The editor's code is as large as the rest of the page, so it is loaded when first shown, into a box of its size. */
export function LazyScriptEditor({ className = "events-script-editor", ...props }: ScriptEditorProps) {
  return (
    <Suspense fallback={<div className={className} />}>
      <Editor className={className} {...props} />
    </Suspense>
  );
}
