import { type LucideIcon, SlidersHorizontal, Trash2 } from "lucide-react";
import type { ReactNode } from "react";
import { Button, DrawnList, EmptyState, LoadingState, MetaGrid, MetaItem, useBusy, useDrawnCount } from "../../shell";

interface DirectoryEntryProps {
  noun: "user" | "role";
  name: string;
  caption: string;
  badges: ReactNode;
  facts: Record<string, string | number>;
  /** Without one, its button is disabled. */
  onEdit: (() => void) | false;
  onDelete: (() => void) | false;
}

interface DirectoryListProps {
  noun: DirectoryEntryProps["noun"];
  icon: LucideIcon;
  empty: string;
  entries: (Omit<DirectoryEntryProps, "noun"> & { id: string })[];
}

/** The users or the roles, or what stands in their place while there are none. */
export function DirectoryList({ noun, icon, empty, entries }: DirectoryListProps) {
  const loading = useBusy("rbac-refresh");
  // Each entry holds some forty elements, and a server may keep thousands of accounts.
  const { count, end } = useDrawnCount(entries.length, { first: 20, further: 40 });
  if (entries.length === 0 && loading) return <LoadingState>Loading {noun}s...</LoadingState>;
  if (entries.length === 0) return <EmptyState icon={icon}>{empty}</EmptyState>;
  return (
    <DrawnList end={end}>
      <ul className="record-list">
        {entries.slice(0, count).map(({ id, ...entry }) => (
          <DirectoryEntry key={id} noun={noun} {...entry} />
        ))}
      </ul>
    </DrawnList>
  );
}

/** One user or one role in its list. */
function DirectoryEntry({ noun, name, caption, badges, facts, onEdit, onDelete }: DirectoryEntryProps) {
  return (
    <li className={`record-item directory-entry directory-entry-${noun}`} aria-label={name}>
      <div className="directory-entry-name">
        <strong>
          <bdi>{name}</bdi>
        </strong>
        <span className="muted small">{caption}</span>
        {badges}
      </div>
      <div className="button-row">
        <Button
          variant="secondary"
          size="small"
          icon={SlidersHorizontal}
          accent="primary"
          disabled={!onEdit}
          onClick={onEdit || undefined}
        >
          Edit {noun}
        </Button>
        <Button
          variant="danger"
          size="small"
          icon={Trash2}
          accent="danger"
          disabled={!onDelete}
          onClick={onDelete || undefined}
        >
          Delete {noun}
        </Button>
      </div>
      <MetaGrid>
        {Object.entries(facts).map(([label, value]) => (
          <MetaItem key={label} label={label}>
            {value}
          </MetaItem>
        ))}
      </MetaGrid>
    </li>
  );
}
