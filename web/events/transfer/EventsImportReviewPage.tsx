import { Check, CloudOff } from "lucide-react";
import { useEffect, useState } from "react";
import { AppNotice, Button, Card, Checkbox, EmptyState, LoadingState, Page, Panel } from "../../shell";
import type { EventImportPreview } from "../api/transferRecords";
import { formatLocalDateTime } from "../format";
import { t } from "../texts";
import { ImportReviewItemCard } from "./ImportReviewItemCard";
import {
  applyImport,
  cancelImport,
  leaveReview,
  loadReview,
  millisecondsLeft,
  recoverExpiredReview,
  useReview,
} from "./review";
import { itemsOf, type ReviewItem, selectedItems } from "./selection";
import { updateWorkflow, useWorkflow } from "./workflow";
import "./transfer.css";

const clockIntervalMs = 5000;
const expiryWarningMs = 120_000;

/** Watches the review's time: warns when it is nearly up, and has the review made again when it is. */
function ExpiryWatch({ preview }: { preview: EventImportPreview }) {
  const [now, setNow] = useState(Date.now);
  const left = millisecondsLeft(preview, now);
  const recovering = useReview(({ activity }) => activity === "recovering");
  const due = useReview(({ activity, expiryHandled }) => !activity && !expiryHandled) && left <= 0;

  useEffect(() => {
    const timer = setInterval(() => setNow(Date.now()), clockIntervalMs);
    return () => clearInterval(timer);
  }, []);
  useEffect(() => {
    if (due) recoverExpiredReview();
  }, [due]);

  if (recovering || !(left > 0 && left <= expiryWarningMs)) return null;
  const value = formatLocalDateTime(preview.expiresAt);
  return <AppNotice tone="info" message={t("transfer.import.expiringSoon", { value })} />;
}

type TermsProps = { preview: EventImportPreview; warned: ReviewItem[]; acknowledged: boolean };

function Terms({ preview, warned, acknowledged }: TermsProps) {
  // What the apply sent is what the server takes: like the items, the acknowledgement rests until it has answered.
  const applying = useReview(({ activity }) => activity === "applying");
  return (
    <Panel className="transfer-scroll transfer-terms">
      {warned.length > 0 && (
        <Card tone="warning" title={t("transfer.import.warningTitle")}>
          {/* biome-ignore lint/a11y/noNoninteractiveTabindex: a long list scrolls, by keyboard too */}
          <ul tabIndex={0} aria-label={t("transfer.import.warningTitle")}>
            {warned.map(({ id, name }) => (
              <li key={id}>{name}</li>
            ))}
          </ul>
          <Checkbox
            label={t("transfer.import.warningAcknowledge")}
            checked={acknowledged}
            disabled={applying}
            onChange={(warningAcknowledged) => updateWorkflow({ warningAcknowledged })}
          />
        </Card>
      )}
      <p className="muted">{t("transfer.import.expires", { value: formatLocalDateTime(preview.expiresAt) })}</p>
      <p className="muted">{t("transfer.import.previewPurpose")}</p>
      <p className="muted">{t("transfer.import.revalidateEditedScripts")}</p>
    </Panel>
  );
}

function Items({ preview, selection }: { preview: EventImportPreview; selection: Record<string, boolean> }) {
  const items = itemsOf(preview);
  const section = (title: string, members: ReviewItem[], emptyText: string) => (
    <>
      <h3>{title}</h3>
      {members.length === 0 ? (
        <p className="muted">{emptyText}</p>
      ) : (
        <ul className="record-list" aria-label={title}>
          {members.map((item) => (
            <ImportReviewItemCard key={item.id} item={item} items={items} selection={selection} />
          ))}
        </ul>
      )}
    </>
  );
  return (
    <Panel className="transfer-scroll">
      {section(t("transfer.import.functionsTitle"), preview.functions, t("transfer.import.noFunctions"))}
      <hr />
      {section(t("transfer.import.eventsTitle"), preview.events, t("transfer.import.noEvents"))}
    </Panel>
  );
}

export function EventsImportReviewPage() {
  const { preview, activity, error, mayRetry } = useReview();
  const selection = useWorkflow((workflow) => workflow?.selection) ?? {};
  const acknowledged = useWorkflow((workflow) => workflow?.warningAcknowledged ?? false);
  const selected = preview ? selectedItems(itemsOf(preview), selection) : [];
  const warned = selected.filter(({ status }) => status === "warning");
  const ready = selected.length > 0 && (warned.length === 0 || acknowledged);

  useEffect(() => {
    loadReview();
    return leaveReview;
  }, []);

  const retry = (
    <Button variant="secondary" size="small" onClick={loadReview}>
      {t("transfer.import.retry")}
    </Button>
  );
  return (
    <Page
      layout="fill"
      className="transfer-page"
      title={t("transfer.import.title")}
      subtitle={t("transfer.import.description")}
      actions={
        <>
          <Button variant="secondary" disabled={activity === "recovering"} onClick={cancelImport}>
            {t("transfer.import.cancel")}
          </Button>
          <Button
            icon={Check}
            busy={activity === "applying"}
            disabled={!ready || activity === "loading" || activity === "recovering"}
            onClick={() => preview && applyImport(preview)}
          >
            {t("transfer.import.apply")}
          </Button>
        </>
      }
    >
      {activity === "recovering" && <AppNotice tone="info" message={t("transfer.import.recovering")} />}
      {error && <AppNotice tone="error" role="alert" message={error} action={mayRetry && retry} />}
      {preview && <ExpiryWatch preview={preview} />}
      {activity === "loading" && <LoadingState>{t("transfer.common.loading")}</LoadingState>}
      {!activity && !preview && <EmptyState icon={CloudOff}>{t("transfer.import.workKept")}</EmptyState>}
      {activity !== "loading" && preview && (
        <div className="transfer-review">
          <Terms preview={preview} warned={warned} acknowledged={acknowledged} />
          <Items preview={preview} selection={selection} />
        </div>
      )}
    </Page>
  );
}
