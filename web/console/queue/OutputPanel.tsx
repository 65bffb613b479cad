import { memo } from "react";
import type { ConsoleLine } from "../../bridge";
import { formatTimestamp, Panel } from "../../shell";
import { LiveScroller } from "../output/LiveScroller";
import { withKeys } from "../output/rowKeys";
import { useLiveConsole } from "./store";

const Line = memo(function Line({ timestamp, source, text }: ConsoleLine) {
  return (
    <span>
      <span className="muted">{`[${formatTimestamp(timestamp)}] ${source}: `}</span>
      {`${text}\n`}
    </span>
  );
});

function Output() {
  const lines = useLiveConsole((state) => state.consoleState.recentLines);
  return (
    <LiveScroller label="Console lines" follow="end" className="log-content">
      <pre>
        {lines.length === 0 && <span className="muted">(no console output yet)</span>}
        {withKeys(lines, ({ id }) => id).map(({ key, row }) => (
          <Line key={key} {...row} />
        ))}
      </pre>
    </LiveScroller>
  );
}

export function OutputPanel() {
  return (
    <Panel title="Recent console output" className="console-output">
      <Output />
    </Panel>
  );
}
