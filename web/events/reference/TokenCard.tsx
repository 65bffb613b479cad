import { CircleCheck, CircleDashed, Maximize2, Minimize2 } from "lucide-react";
import { useLayoutEffect, useRef, useState } from "react";
import { IconButton, Tooltip } from "../../shell";
import type { TokenDescription } from "../api/records";
import { Badge } from "../controls/Badge";
import { EntryCard } from "../controls/EntryCard";
import { objectDetailPaths } from "../script/memberPaths";
import { t } from "../texts";
import { CopyButton } from "./CopyButton";
import { ExampleLine } from "./Examples";
import { InsertButton } from "./InsertButton";

const collapsedHeight = 120;

type Props = { token: TokenDescription };

function DeprecatedBadge({ token: { replacedBy } }: Props) {
  const tooltip = replacedBy
    ? t("reference.deprecatedReplaced", { name: replacedBy })
    : t("reference.deprecatedTooltip");
  return <Badge color="orange" label={t("reference.deprecated")} tooltip={tooltip} />;
}

function AvailabilityMark({ token: { required } }: Props) {
  const Icon = required ? CircleCheck : CircleDashed;
  return (
    <Tooltip label={t(required ? "reference.alwaysAvailableTooltip" : "reference.whenAvailableTooltip")}>
      <span
        role="img"
        aria-label={t(required ? "reference.alwaysAvailable" : "reference.useWhenAvailable")}
        className={`reference-availability icon-accent-${required ? "success" : "muted"}`}
      >
        <Icon size={16} aria-hidden />
      </span>
    </Tooltip>
  );
}

function Members({ token }: Props) {
  if (!token.children?.length) return null;
  return (
    <ul className="reference-members">
      {token.children.map(({ name, kind, nullable, description }) => (
        <li key={name}>
          <code>{`${token.name}.${name}`}</code>
          {kind && <span className="muted"> ({nullable ? t("reference.nullableKind", { kind }) : kind})</span>}
          <p>{description}</p>
        </li>
      ))}
    </ul>
  );
}

function Details({ token: { name, kind, children, detailLines = [] } }: Props) {
  const paths = kind === "object" && !children?.length ? objectDetailPaths(name, detailLines) : [];
  if (paths.length === 0) return [...new Set(detailLines)].map((line) => <p key={line}>• {line}</p>);
  return (
    <ul className="reference-members">
      {paths.map((path) => (
        <li key={path}>
          <code>{`${name}.${path}`}</code>
        </li>
      ))}
    </ul>
  );
}

export function TokenCard({ token }: Props) {
  const content = useRef<HTMLDivElement>(null);
  const [tall, setTall] = useState(false);
  const [expanded, setExpanded] = useState(false);

  useLayoutEffect(() => {
    const observer = new ResizeObserver(([entry]) => setTall((entry?.contentRect.height ?? 0) > collapsedHeight));
    if (content.current) observer.observe(content.current);
    return () => observer.disconnect();
  }, []);

  return (
    <EntryCard
      leading={<InsertButton text={token.name} />}
      title={
        <>
          <strong className="mono">{token.name}</strong>
          {token.deprecated && <DeprecatedBadge token={token} />}
        </>
      }
      actions={
        <>
          {tall && (
            <IconButton
              variant="ghost"
              size="small"
              className="events-round-button"
              icon={expanded ? Minimize2 : Maximize2}
              label={t(expanded ? "actions.collapse" : "actions.expand")}
              onClick={() => setExpanded(!expanded)}
            />
          )}
          <CopyButton text={token.name} label={t("copy.copyEntry", { name: token.name })} />
          <AvailabilityMark token={token} />
        </>
      }
    >
      <div
        className="reference-token-body"
        data-clipped={tall && !expanded}
        style={{ maxHeight: expanded ? undefined : collapsedHeight }}
      >
        <div ref={content} className="event-entry-text">
          <p className="muted">{token.description}</p>
          <Members token={token} />
          <Details token={token} />
          <ExampleLine example={token.example} />
        </div>
      </div>
    </EntryCard>
  );
}
