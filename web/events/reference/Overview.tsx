import type { EventTypeEntry } from "../api/records";
import { Badge } from "../controls/Badge";
import { SectionHeading } from "../controls/SectionHeading";
import { formatLocalNumber } from "../format";
import { matchesSearch } from "../search";
import { t } from "../texts";
import { QuickReference } from "./QuickReference";
import { useSearchTerm } from "./store";

export function Overview({ eventType, scriptVersion }: { eventType: EventTypeEntry; scriptVersion: string }) {
  const term = useSearchTerm();
  const { category, displayName, description, parserMatch, payloadSchemaVersion } = eventType;
  const matches = matchesSearch(term, [
    category,
    displayName,
    description,
    parserMatch,
    scriptVersion,
    payloadSchemaVersion,
  ]);
  return (
    <>
      <SectionHeading title={t("reference.title")} description={t("reference.headerDescription")} />
      {matches && (
        <div className="record-item event-entry">
          <div className="event-badges">
            {category && <Badge color="blue" label={category} />}
            <Badge color="gray" label={t("reference.schema", { value: scriptVersion })} />
          </div>
          <div className="event-entry-text">
            <strong>{displayName}</strong>
            <p>{description}</p>
            <p className="muted">{t("reference.parserMatch", { value: parserMatch })}</p>
            <p className="muted">
              {t("reference.payloadSchema", { version: formatLocalNumber(payloadSchemaVersion) })}
            </p>
          </div>
        </div>
      )}
      <QuickReference term={term} showsEmptyState={!matches} />
    </>
  );
}
