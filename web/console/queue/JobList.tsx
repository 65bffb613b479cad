import { ListChecks } from "lucide-react";
import type { ConsoleJobSummary } from "../../bridge";
import { DrawnList, EmptyState, formatTimestamp, MetaGrid, MetaItem, Pill, useDrawnCount } from "../../shell";
import { LiveScroller } from "../output/LiveScroller";
import { withKeys } from "../output/rowKeys";
import { jobStateLabel, jobStateTone, jobsOf } from "./rules";
import { useLiveConsole } from "./store";

function Job({ job, messageLabel }: { job: ConsoleJobSummary; messageLabel: string }) {
  return (
    <li className="record-item console-job">
      <div className="console-job-header">
        <strong className="mono">{job.command}</strong>
        <Pill tone={jobStateTone(job.state)}>{jobStateLabel(job.state)}</Pill>
      </div>
      <MetaGrid className="meta-grid-compact">
        <MetaItem label="Submitted by">
          <bdi>{job.submittedBy}</bdi>
        </MetaItem>
        <MetaItem label="Queued at">{formatTimestamp(job.queuedAt)}</MetaItem>
        <MetaItem label={messageLabel} span="row">
          {job.latestMessage}
        </MetaItem>
      </MetaGrid>
    </li>
  );
}

export function JobList() {
  const currentJob = useLiveConsole((state) => state.consoleState.currentJob);
  const queuedJobs = useLiveConsole((state) => state.consoleState.queuedJobs);
  const jobs = jobsOf({ currentJob, queuedJobs });
  // Each job holds some fifteen elements, and a server may queue thousands of them.
  const { count, end } = useDrawnCount(jobs.length, { first: 20, further: 40 });

  if (jobs.length === 0) return <EmptyState icon={ListChecks}>No console commands are queued right now.</EmptyState>;
  return (
    <LiveScroller label="Console jobs" follow="start" className="live-scroller-flush">
      <DrawnList end={end}>
        <ul className="record-list">
          {withKeys(jobs.slice(0, count), ({ jobId }) => jobId).map(({ key, row: job }) => (
            <Job key={key} job={job} messageLabel={job === currentJob ? "Latest update" : "Status"} />
          ))}
        </ul>
      </DrawnList>
    </LiveScroller>
  );
}
