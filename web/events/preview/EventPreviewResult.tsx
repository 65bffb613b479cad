import { Clock, Info, TriangleAlert } from "lucide-react";
import type { ReactNode } from "react";
import { classNames } from "../../shell";
import type { ScriptBranch, ScriptOutput, ScriptPreviewResult, ScriptVariable } from "../api/records";
import { Badge } from "../controls/Badge";
import { InlineCallout } from "../controls/InlineCallout";
import { formatLocalNumber } from "../format";
import { type TextKey, t } from "../texts";
import { globalChangeText, orEmpty, previewSummary, runtimeErrorLines } from "./descriptions";

/** A server's answer may list any number of findings: more than this many would hold the window while drawn. */
const shownFindings = 1000;

interface FindingsProps<Item> {
  title: TextKey;
  none: TextKey;
  items: readonly Item[];
  render: (item: Item) => ReactNode;
}

function Findings<Item>({ title, none, items, render }: FindingsProps<Item>) {
  return (
    <section className="events-findings">
      <h4>{t(title)}</h4>
      {items.length === 0 ? (
        <p className="muted small">{t(none)}</p>
      ) : (
        <ul>
          {items.slice(0, shownFindings).map((item, index) => (
            // biome-ignore lint/suspicious/noArrayIndexKey: a result is replaced as a whole
            <li key={index}>{render(item)}</li>
          ))}
        </ul>
      )}
      {items.length > shownFindings && (
        <p className="muted small" role="note">
          {t("preview.firstShown", {
            shown: formatLocalNumber(shownFindings),
            count: formatLocalNumber(items.length),
          })}
        </p>
      )}
    </section>
  );
}

function outputCard({ kind, line, message }: ScriptOutput) {
  const simulated = kind === "preview";
  return (
    <div className={classNames("record-item events-output", simulated && "muted")}>
      <div className="event-badges">
        <strong>{t("preview.outputLine", { kind, line: formatLocalNumber(line) })}</strong>
        {simulated && <Badge color="blue" label={t("preview.simulated")} />}
      </div>
      <p className="mono">{orEmpty(message)}</p>
    </div>
  );
}

const branchLine = ({ branch, line, taken }: ScriptBranch) =>
  t(taken ? "preview.branchTaken" : "preview.branchNotTaken", { branch, line: formatLocalNumber(line) });

const codeLine = (text: string) => <code>{text}</code>;

const variableLine = ({ name, displayValue, kind }: ScriptVariable) =>
  codeLine(t("preview.stateValue", { name, value: orEmpty(displayValue), kind }));

export function EventPreviewResult({ result, stale = false }: { result: ScriptPreviewResult | null; stale?: boolean }) {
  if (!result) return <p className="muted small">{t("preview.placeholder")}</p>;
  const { runtimeError, outputs, branches, globalChanges, locals, globals } = result;
  return (
    <>
      {stale && (
        <InlineCallout color="yellow" icon={Clock} title={t("preview.staleTitle")}>
          {t("preview.staleDescription")}
        </InlineCallout>
      )}
      <InlineCallout
        color={runtimeError ? "yellow" : "blue"}
        icon={Info}
        title={t(runtimeError ? "alerts.previewResult" : "alerts.previewComplete")}
      >
        {previewSummary(result)}
      </InlineCallout>
      {runtimeError && (
        <InlineCallout
          color="yellow"
          icon={TriangleAlert}
          title={t("alerts.runtimeErrorWithCode", { code: runtimeError.code })}
        >
          {runtimeErrorLines(runtimeError).map((line) => (
            <p key={line}>{line}</p>
          ))}
        </InlineCallout>
      )}
      <Findings title="preview.outputs" none="preview.noOutputs" items={outputs} render={outputCard} />
      <Findings title="preview.branches" none="preview.noBranches" items={branches} render={branchLine} />
      <Findings
        title="preview.sharedStateChanges"
        none="preview.noChanges"
        items={globalChanges}
        render={(change) => codeLine(globalChangeText(change))}
      />
      <Findings title="preview.finalLocals" none="preview.none" items={locals} render={variableLine} />
      <Findings title="preview.finalGlobals" none="preview.none" items={globals} render={variableLine} />
    </>
  );
}
