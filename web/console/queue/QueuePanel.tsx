import { Activity } from "lucide-react";
import { useRef } from "react";
import { runtimeStatusLabel, useServerSnapshot } from "../../runtime";
import { Button, Form, MetaGrid, MetaItem, Panel, TextAreaField, useBusy, usePermission } from "../../shell";
import { JobList } from "./JobList";
import { queueConsoleCommand, useConsoleStore, useLiveConsole } from "./store";

const loading = "Loading server data...";

function QueueFacts() {
  const snapshot = useServerSnapshot();
  const currentCommand = useLiveConsole((state) => state.consoleState.currentJob?.command);
  const queuedCount = useLiveConsole((state) => state.consoleState.queuedJobs.length);

  return (
    <MetaGrid className="output-facts console-facts">
      <MetaItem label="RCON capability">{snapshot?.capabilities.rcon.summary ?? loading}</MetaItem>
      <MetaItem label="Runtime">{snapshot ? runtimeStatusLabel(snapshot.runtime.status) : loading}</MetaItem>
      <MetaItem label="Current command">
        {/* The job list shows it whole. */}
        <div className="truncate">{currentCommand ?? "idle"}</div>
      </MetaItem>
      <MetaItem label="Queued commands">{queuedCount}</MetaItem>
    </MetaGrid>
  );
}

function CommandForm() {
  const draft = useConsoleStore((state) => state.consoleCommandDraft);
  const permitted = usePermission("console.command");
  const busy = useBusy("console-command");
  const box = useRef<HTMLTextAreaElement>(null);

  function submit() {
    // The button is about to be disabled, and would take the focus with it.
    box.current?.focus();
    void queueConsoleCommand();
  }

  return (
    <Form className="stack-tight" onSubmit={submit}>
      <TextAreaField
        ref={box}
        label="Freeform console command"
        className="console-command"
        rows={4}
        placeholder="ShowPlayers"
        spellCheck={false}
        disabled={!permitted}
        value={draft}
        onChange={(consoleCommandDraft) => useConsoleStore.setState({ consoleCommandDraft })}
      />
      <Button
        type="submit"
        size="small"
        icon={Activity}
        accent="primary"
        disabled={!permitted || busy || !draft.trim()}
      >
        {busy ? "Queueing..." : "Queue command"}
      </Button>
    </Form>
  );
}

export function QueuePanel() {
  return (
    <Panel title="Command queue" className="console-queue">
      <QueueFacts />
      <div className="console-queue-body">
        <CommandForm />
        <JobList />
      </div>
    </Panel>
  );
}
