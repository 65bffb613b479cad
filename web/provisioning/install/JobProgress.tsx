import { LoaderCircle } from "lucide-react";
import type { JobSummary } from "../../bridge";
import { runtimeStatusLabel, useRuntimeStatus } from "../../runtime";
import { classNames, formatTimestamp, MetaGrid, MetaItem, Panel, Pill, type Tone } from "../../shell";
import { JobOutput } from "./JobOutput";
import {
  installPhases,
  jobBarPercent,
  jobHeadline,
  jobOutput,
  jobPhaseLabel,
  jobProgressMessage,
  jobProgressPercent,
  phaseStepState,
  shownJob,
} from "./jobs";
import { useInstallStore } from "./store";
import "./progress.css";

const stateTones = new Map<string | undefined, Tone>([
  ["succeeded", "success"],
  ["failed", "danger"],
  ["canceled", "warning"],
]);

function Steps({ job }: { job: JobSummary | null }) {
  return (
    <ol className="install-progress-steps" aria-label="Install steps">
      {installPhases.map(({ phase, label }, step) => {
        const state = phaseStepState(job, step);
        return (
          <li key={phase} className={`install-progress-step-${state}`} aria-current={state === "active" && "step"}>
            <span className="install-progress-marker">{state === "completed" ? "✓" : step + 1}</span>
            {label}
          </li>
        );
      })}
    </ol>
  );
}

function Bar({ job }: { job: JobSummary }) {
  const percent = jobBarPercent(job);
  return (
    <div
      className="install-progress-track"
      role="progressbar"
      aria-label="Job progress"
      aria-valuenow={percent ?? undefined}
    >
      <div
        className={classNames("install-progress-bar", percent === null && "install-progress-bar-indeterminate")}
        style={percent === null ? undefined : { width: `${percent}%` }}
      />
    </div>
  );
}

function Working() {
  return (
    <span className="install-working">
      <LoaderCircle className="spinner" size={15} aria-hidden />
      Working
    </span>
  );
}

export function JobProgress() {
  const job = useInstallStore((state) => shownJob(state.installStatus));
  const runtimeStatus = useRuntimeStatus();
  const percent = jobProgressPercent(job);
  const tone = stateTones.get(job?.state) ?? "info";

  return (
    <Panel
      className={`install-progress tone-${tone}`}
      eyebrow="Progress"
      title={jobHeadline(job)}
      actions={job?.state === "running" && <Working />}
    >
      <div className="stack stack-tight">
        <div className="install-progress-phase">
          <Pill tone={job ? tone : "neutral"}>{jobPhaseLabel(job)}</Pill>
          {percent === null ? <span className="muted small">Waiting for progress</span> : <strong>{percent}%</strong>}
        </div>
        <p>{jobProgressMessage(job)}</p>
      </div>
      <Steps job={job} />
      {job && <Bar job={job} />}
      <MetaGrid>
        <MetaItem label="Progress">{percent === null ? "n/a" : `${percent}%`}</MetaItem>
        <MetaItem label="Started">{formatTimestamp(job?.startedAt)}</MetaItem>
        <MetaItem label="Updated">{formatTimestamp(job?.updatedAt)}</MetaItem>
        <MetaItem label="Completed">{formatTimestamp(job?.completedAt)}</MetaItem>
        <MetaItem label="Runtime">{runtimeStatusLabel(runtimeStatus)}</MetaItem>
      </MetaGrid>
      {job?.errorMessage && <p className="install-progress-error">{job.errorMessage}</p>}
      <JobOutput lines={jobOutput(job)} />
    </Panel>
  );
}
