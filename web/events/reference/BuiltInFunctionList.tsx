import type { BuiltInFunction } from "../api/records";
import { EntryCard } from "../controls/EntryCard";
import { matchesSearch } from "../search";
import { t } from "../texts";
import { CategorySection } from "./CategorySection";
import { CopyButton } from "./CopyButton";
import { ExampleLine, ExampleList } from "./Examples";
import { usageGuideFor } from "./functionGuides";
import { InsertButton } from "./InsertButton";
import { useSearchTerm } from "./store";

function FunctionCard({ builtIn: { name, signature, description, example } }: { builtIn: BuiltInFunction }) {
  const guide = usageGuideFor(name);
  return (
    <EntryCard
      leading={<InsertButton text={`${name}()`} />}
      title={<strong className="mono">{signature}</strong>}
      actions={<CopyButton text={signature} label={t("copy.copySignature", { name })} />}
    >
      <div className="event-entry-text">
        <p className="muted">{description}</p>
        <ExampleLine example={example} />
      </div>
      {guide && (
        <>
          <div className="event-entry-text">
            <p className="reference-caption">{t("reference.functionGuideTitle")}</p>
            {guide.notes.map((note) => (
              <p key={note} className="muted">
                {note}
              </p>
            ))}
          </div>
          <ExampleList lines={guide.examples} />
        </>
      )}
    </EntryCard>
  );
}

export function BuiltInFunctionList({ functions }: { functions: BuiltInFunction[] }) {
  const term = useSearchTerm();
  return (
    <CategorySection
      section="function"
      entries={functions.filter(({ name, signature, description, example }) =>
        matchesSearch(term, [name, signature, description, example]),
      )}
      unfilteredCount={functions.length}
      card={(builtIn) => <FunctionCard key={builtIn.signature} builtIn={builtIn} />}
    />
  );
}
