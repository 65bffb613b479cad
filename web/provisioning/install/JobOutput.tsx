import { memo, useState } from "react";
import type { JobOutputLine } from "../../bridge";
import { formatTimestamp } from "../../shell";

// Every update of a job brings its whole output again, so a line is compared by its texts.
// The stream is the server's word: with a blank in it, it could name any other class.
const Line = memo(({ timestamp, stream, text }: Omit<JobOutputLine, "id">) => (
  <div className={`output-line output-line-${stream.replace(/\s/g, "-")}`}>
    <div className="install-output-origin">
      {formatTimestamp(timestamp)} [{stream}]
    </div>
    {text}
  </div>
));

function Lines({ lines }: { lines: JobOutputLine[] }) {
  const [open, setOpen] = useState(false);
  return (
    <details className="install-output" onToggle={(event) => setOpen(event.currentTarget.open)}>
      <summary>Detailed output</summary>
      {open && (
        // biome-ignore lint/a11y/noNoninteractiveTabindex: the keyboard must be able to scroll it
        <section className="log-content" aria-label="Job output" tabIndex={0}>
          {lines.map(({ id, ...line }, row) => (
            <Line key={id || row} {...line} />
          ))}
        </section>
      )}
    </details>
  );
}

export const JobOutput = ({ lines }: { lines: JobOutputLine[] }) => lines.length > 0 && <Lines lines={lines} />;
