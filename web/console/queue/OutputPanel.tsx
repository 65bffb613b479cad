import { Fragment, memo } from "react";
import { formatTimestamp, omittedNote, Panel } from "../../shell";
import { gapText, type OutputGap } from "../output/gaps";
import { LiveScroller } from "../output/LiveScroller";
import { withKeys } from "../output/rowKeys";
import type { KeptConsoleLine } from "./rules";
import { useLiveConsole } from "./store";

const Line = memo(function Line({ timestamp, source, text, omitted }: KeptConsoleLine) {
  return (
    <span>
      <span className="muted">{`[${formatTimestamp(timestamp)}] ${source}: `}</span>
      {text}
      {omitted > 0 && (
        <span className="muted" role="note">
          {omittedNote(omitted)}
        </span>
      )}
      {"\n"}
    </span>
  );
});

function Gap(gap: OutputGap) {
  return (
    <span className="output-gap" role="note">
      {`${gapText(gap, "Console lines sent meanwhile may be missing.")}\n`}
    </span>
  );
}

function Output() {
  const lines = useLiveConsole((state) => state.consoleState.recentLines);
  const gaps = useLiveConsole((state) => state.gaps);
  // Each once, after the first line of its id.
  const pending = new Set(gaps);
  const gapsOf = (after: string | null) =>
    gaps.map((gap) => gap.after === after && pending.delete(gap) && <Gap key={gap.from} {...gap} />);

  return (
    <LiveScroller label="Console lines" follow="end" className="log-content">
      <pre>
        {lines.length === 0 && gaps.length === 0 && <span className="muted">(no console output yet)</span>}
        {gapsOf(null)}
        {withKeys(lines, ({ id }) => id).map(({ key, row }) => (
          <Fragment key={key}>
            <Line {...row} />
            {gapsOf(row.id)}
          </Fragment>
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
