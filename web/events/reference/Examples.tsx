import { t } from "../texts";

/** The catalog's own example of an entry, if it has one. */
export function ExampleLine({ example }: { example?: string | null }) {
  return example ? <p>{t("reference.example", { value: example })}</p> : null;
}

export function ExampleList({ lines }: { lines: readonly string[] }) {
  return (
    <div className="event-entry-text">
      <p className="reference-caption">{t("reference.examplesLabel")}</p>
      <div className="reference-examples">
        {lines.map((line) => (
          <code key={line}>{line}</code>
        ))}
      </div>
    </div>
  );
}
