import { Play } from "lucide-react";
import { useEffect, useRef } from "react";
import { Button, Select, SelectField } from "../../shell";
import { GrowingTextArea } from "../controls/GrowingTextArea";
import { SectionHeading } from "../controls/SectionHeading";
import { formatEventTimestamp } from "../format";
import { t } from "../texts";
import { useRunning } from "../workspace/status";
import { isOutOfDate, scriptVersionInUse, selectedEventType, useCanManage, useWorkspace } from "../workspace/store";
import { tryScript } from "./actions";
import { EventPreviewResult } from "./EventPreviewResult";
import { generatedSample, usePreviewInput } from "./input";
import "./preview.css";

const sources = [
  { value: "sample", label: t("editor.preview.samplePayload") },
  { value: "snapshot", label: t("editor.preview.recentSnapshot") },
] as const;

function SourceSelect() {
  return (
    <Select
      label={t("editor.preview.source")}
      options={sources}
      value={usePreviewInput((state) => state.source)}
      onChange={(source) => usePreviewInput.setState({ source })}
    />
  );
}

function TokenInput() {
  const { source, editedSample, snapshots, snapshotId } = usePreviewInput();
  const eventType = useWorkspace(selectedEventType);
  const version = useWorkspace(scriptVersionInUse);

  if (source === "sample") {
    return (
      <GrowingTextArea
        className="event-code-field"
        label={t("editor.preview.samplePayloadLabel")}
        rows={8}
        value={editedSample ?? generatedSample(eventType, version)}
        onChange={(text) => usePreviewInput.setState({ editedSample: text })}
      />
    );
  }
  const none = snapshots.length === 0;
  return (
    <SelectField
      label={t("editor.preview.recentSnapshot")}
      options={snapshots.map(({ id, occurredAt, summary }) => ({
        value: id,
        label: `${formatEventTimestamp(occurredAt)} • ${summary}`,
      }))}
      value={snapshotId ?? ""}
      placeholder={t(none ? "editor.preview.snapshotPlaceholderEmpty" : "editor.preview.snapshotPlaceholder")}
      disabled={none}
      onChange={(chosen) => usePreviewInput.setState({ snapshotId: chosen })}
    />
  );
}

/** A new result stands below a long sample, so it is scrolled into view. */
function CurrentResult() {
  const result = useWorkspace((state) => state.preview?.result ?? null);
  const stale = useWorkspace((state) => isOutOfDate(state.preview, state.draft));
  const box = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (result) box.current?.scrollIntoView({ behavior: "smooth", block: "nearest" });
  }, [result]);

  return (
    <div ref={box} className="events-preview-result">
      <EventPreviewResult result={result} stale={stale} />
    </div>
  );
}

/** Under the editor, in the classic layout, where the action bar starts the run. */
export function TryScriptSection() {
  return (
    <section className="events-section events-try-script">
      <SectionHeading title={t("actions.preview")} description={t("editor.preview.description")}>
        <SourceSelect />
      </SectionHeading>
      <TokenInput />
      <CurrentResult />
    </section>
  );
}

/** Beside the editor, in the workspace layout. */
export function PreviewPanel() {
  const hasDraft = useWorkspace((state) => state.draft !== null);
  const canManage = useCanManage();
  const previewing = useRunning("previewing");
  return (
    <>
      <SectionHeading title={t("tabs.preview")} description={t("editor.preview.description")} />
      <SourceSelect />
      <TokenInput />
      <Button
        variant="secondary"
        size="small"
        icon={Play}
        busy={previewing}
        disabled={!hasDraft || !canManage}
        onClick={tryScript}
      >
        {t("actions.preview")}
      </Button>
      <CurrentResult />
    </>
  );
}
