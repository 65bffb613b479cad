import { useEffect, useRef } from "react";
import type { AttachFinding, ProposedManagedChange } from "../../bridge";
import { humanizeKey, Panel, Pill, type Tone } from "../../shell";
import { findingSeverityLabel, validationStatusLabel } from "./labels";
import { useInstallStore } from "./store";

const severityTones = new Map<string, Tone>([
  ["error", "danger"],
  ["warn", "warning"],
  ["info", "info"],
]);

function Finding({ severity, code, message }: AttachFinding) {
  return (
    <li className="record-item">
      <div className="install-record-heading">
        <strong>{code}</strong>
        <Pill tone={severityTones.get(severity)}>{findingSeverityLabel(severity)}</Pill>
      </div>
      <p className="muted">{message}</p>
    </li>
  );
}

function ProposedChange({ area, summary, before, after }: ProposedManagedChange) {
  return (
    <li className="record-item">
      <div className="install-record-heading">
        <strong>{humanizeKey(area)}</strong>
        <span>{summary}</span>
      </div>
      <p className="muted small">Current: {before ?? "n/a"}</p>
      <p className="muted small">Suggested: {after ?? "n/a"}</p>
    </li>
  );
}

export function ExistingServerCheck() {
  const validation = useInstallStore((state) => state.validation);
  const card = useRef<HTMLDivElement>(null);
  const atArrival = useRef(validation);

  // The card is the last of its column, usually out of sight of the button that asks for it.
  useEffect(() => {
    if (validation !== atArrival.current) card.current?.scrollIntoView({ block: "nearest", behavior: "smooth" });
  }, [validation]);

  if (!validation) return null;
  const { validationStatus, findings, proposedChanges } = validation;

  // biome-ignore-start lint/suspicious/noArrayIndexKey: the rows have no ids, and a result never changes
  return (
    <div ref={card} className="install-check">
      <Panel eyebrow="Existing server check" title={validationStatusLabel(validationStatus)}>
        {findings.length > 0 && (
          <ul className="record-list" aria-label="Findings">
            {findings.map((finding, row) => (
              <Finding key={row} {...finding} />
            ))}
          </ul>
        )}
        {proposedChanges.length > 0 && (
          <ul className="record-list" aria-label="Proposed changes">
            {proposedChanges.map((change, row) => (
              <ProposedChange key={row} {...change} />
            ))}
          </ul>
        )}
      </Panel>
    </div>
  );
  // biome-ignore-end lint/suspicious/noArrayIndexKey: as above
}
