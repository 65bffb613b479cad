import { memo, useLayoutEffect, useRef } from "react";
import type { LogBlock } from "./logText";

const countLines = (text: string) => text.split("\n").length - (text.endsWith("\n") ? 1 : 0);

/** While out of sight it is not laid out, and takes the height of its lines as if none of them wrapped. */
const Block = memo(function Block({ text }: { text: string }) {
  const ref = useRef<HTMLSpanElement>(null);

  // React would replace the text of the growing block, and a selection in it would be lost.
  useLayoutEffect(() => {
    const shown = ref.current?.firstChild;
    if (shown instanceof Text && text.startsWith(shown.data)) shown.appendData(text.slice(shown.length));
    else ref.current?.replaceChildren(text);
  }, [text]);

  return <span ref={ref} className="logs-block" style={{ containIntrinsicHeight: `auto ${countLines(text)}lh` }} />;
});

interface LogLinesProps {
  blocks: readonly LogBlock[];
  /** The search that has left only its matching lines in the blocks, if one has. */
  narrowedBy: string | null;
}

export function LogLines({ blocks, narrowedBy }: LogLinesProps) {
  const placeholder = narrowedBy === null ? "(empty log chunk)" : "(no matching lines in the current log chunk)";
  return (
    <pre>
      {blocks.length === 0 && <span className="muted">{placeholder}</span>}
      {blocks.map(({ index, text }) => (
        // A block remembers its height, which another search makes wrong.
        <Block key={`${index} ${narrowedBy ?? ""}`} text={text} />
      ))}
    </pre>
  );
}
