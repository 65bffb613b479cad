import { Badge } from "../controls/Badge";
import { t } from "../texts";
import type { TemplateMetadata } from "./builtIn";

// What the reference and the create dialog both say about a template.

type Props = { metadata: TemplateMetadata };

export const AudienceBadge = ({ metadata }: Props) => (
  <Badge color="blue" label={t(`create.badges.${metadata.audience}`)} />
);

export const ActionBadge = ({ metadata }: Props) => (
  <Badge color="gray" label={t(`create.templateTags.action.${metadata.actionKind}`)} />
);

export function SetupBadges({ metadata }: Props) {
  return (
    <>
      {metadata.dependencyNote && <Badge color="yellow" label={t("create.templateTags.requiresSetup")} />}
      <Badge color="gray" label={t("create.templateTags.startsDisabled")} />
    </>
  );
}

export function TemplateSummary({ metadata }: Props) {
  return (
    <div className="event-entry-text">
      <strong>{metadata.displayName}</strong>
      <p className="muted">{metadata.purpose}</p>
      {metadata.dependencyNote && <p className="muted">{metadata.dependencyNote}</p>}
    </div>
  );
}

export function CustomizationPoints({ metadata }: Props) {
  return (
    <div className="event-entry-text">
      <p>{t("create.templatePicker.customizeFirst")}</p>
      <ul className="muted">
        {metadata.customizationPoints.map((point) => (
          <li key={point}>{point}</li>
        ))}
      </ul>
    </div>
  );
}
