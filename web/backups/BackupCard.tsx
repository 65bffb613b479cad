import { Download, FolderOpen, Trash2 } from "lucide-react";
import { memo } from "react";
import type { BackupCopySummary, BackupRecordSummary } from "../bridge";
import {
  Button,
  DrawnList,
  formatTimestamp,
  MetaGrid,
  MetaItem,
  openLocalPathWithNotice,
  Pill,
  useBusy,
  useDrawnCount,
  usePermission,
} from "../shell";
import { deleteBackup, deleteBusyKey } from "./actions";
import { backupStatusTone, formatBytes } from "./labels";

/** A backup's copies, drawn as the history's cards are: a server may name any number of them for one backup. */
function BackupCopies({ copies }: { copies: BackupCopySummary[] }) {
  const { count, end } = useDrawnCount(copies.length, { first: 10, further: 40 });
  return (
    <DrawnList end={end}>
      <ul className="record-list backup-copies">
        {copies.slice(0, count).map((copy) => (
          <BackupCopy key={copy.copyId} copy={copy} />
        ))}
      </ul>
    </DrawnList>
  );
}

function BackupCopy({ copy }: { copy: BackupCopySummary }) {
  return (
    <li className="backup-copy">
      <div className="backup-copy-place">
        <strong>{copy.destinationFolder || copy.resolvedPath}</strong>
        <code className="muted backup-path">{copy.artifactPath}</code>
      </div>
      <span className={copy.available ? "muted" : "backup-copy-error"}>
        {copy.available ? formatBytes(copy.sizeBytes) : (copy.error ?? "Unavailable")}
      </span>
      <Button
        variant="secondary"
        size="small"
        icon={FolderOpen}
        accent="folder-open"
        onClick={() => openLocalPathWithNotice(copy.resolvedPath)}
      >
        Open folder
      </Button>
      <Button
        variant="secondary"
        size="small"
        icon={Download}
        accent="info"
        disabled={!copy.available}
        onClick={() => openLocalPathWithNotice(copy.artifactPath)}
      >
        Open archive
      </Button>
    </li>
  );
}

/** Drawing more of a long history leaves the cards already drawn as they are. */
export const BackupCard = memo(function BackupCard({ item }: { item: BackupRecordSummary }) {
  const mayDelete = usePermission("backups.delete");
  const deleting = useBusy(deleteBusyKey(item.backupId));

  return (
    <li className="record-item backup-card" aria-label={item.name}>
      <div className="backup-card-name">
        <h4>{item.name}</h4>
        <div className="button-row">
          <span className="muted small">
            {formatTimestamp(item.createdAt)} by <bdi>{item.createdBy || "system"}</bdi>
          </span>
          <Pill tone={backupStatusTone(item.status)}>{item.status}</Pill>
        </div>
      </div>
      <MetaGrid>
        <MetaItem label="Copies">
          {item.availableCopyCount} of {item.copyCount} available
        </MetaItem>
        <MetaItem label="Size">{formatBytes(item.totalSizeBytes)}</MetaItem>
        <MetaItem label="Warnings">{item.warningCount > 0 ? item.warnings.join(" ") : "None recorded."}</MetaItem>
      </MetaGrid>
      <Button
        variant="danger"
        size="small"
        icon={Trash2}
        accent="danger"
        disabled={!mayDelete || deleting}
        onClick={() => deleteBackup(item.backupId)}
      >
        {deleting ? "Deleting..." : "Delete backup"}
      </Button>
      {item.copies.length > 0 && <BackupCopies copies={item.copies} />}
    </li>
  );
});
