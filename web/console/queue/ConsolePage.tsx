import { Page } from "../../shell";
import { GuidedActionsPanel } from "./GuidedActionsPanel";
import { OutputPanel } from "./OutputPanel";
import { QueuePanel } from "./QueuePanel";
import "./console.css";

export function ConsolePage() {
  return (
    <Page
      layout="fill"
      className="console-page"
      title="Console"
      subtitle="Shared RCON command queue, guided shutdown, and recent console output."
    >
      <div className="console-panels output-panels">
        <QueuePanel />
        <GuidedActionsPanel />
        <OutputPanel />
      </div>
    </Page>
  );
}
