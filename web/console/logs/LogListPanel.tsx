import { FileText, FolderOpen, SearchX } from "lucide-react";
import { memo, useMemo } from "react";
import type { LogListItem } from "../../bridge";
import {
  Button,
  classNames,
  DrawnList,
  EmptyState,
  formatTimestamp,
  LoadingState,
  liveUpdateStateLabel,
  MetaGrid,
  MetaItem,
  normalizeWindowsPath,
  Panel,
  TextField,
  useBusy,
  useDrawnCount,
  useEventStreamStatus,
} from "../../shell";
import { LiveScroller } from "../output/LiveScroller";
import { withKeys } from "../output/rowKeys";
import { openManagedLog } from "./actions";
import { filterLogs, logActiveText, logSizeText } from "./rules";
import { selectedLogId, useLiveLogs, useLogsStore } from "./store";

const LogFile = memo(function LogFile({ item, isOpen }: { item: LogListItem; isOpen: boolean }) {
  const path = normalizeWindowsPath(item.pathHint);
  return (
    <li className={classNames("record-item logs-file", isOpen && "logs-file-open")}>
      <div className="logs-file-header">
        <div className="logs-file-title">
          <strong className="truncate" title={item.label}>
            {item.label}
          </strong>
          <p className="logs-file-path muted">
            <span className="truncate" title={path}>
              {path}
            </span>
            {isOpen && <span className="logs-file-mark"> — selected</span>}
          </p>
        </div>
        <Button
          variant="secondary"
          size="small"
          icon={FileText}
          accent="primary"
          onClick={() => openManagedLog(item.logId)}
        >
          {isOpen ? "Reopen" : "Open"}
        </Button>
      </div>
      <MetaGrid className="meta-grid-compact">
        <MetaItem label="Modified">{formatTimestamp(item.lastModifiedAt)}</MetaItem>
        <MetaItem label="Size">
          <span className="tabular">{logSizeText(item)}</span>
        </MetaItem>
        <MetaItem label="Active">{logActiveText(item)}</MetaItem>
      </MetaGrid>
    </li>
  );
});

function LogList() {
  const logList = useLiveLogs((state) => state.logList);
  const filterText = useLiveLogs((state) => state.logListFilter);
  const openId = useLiveLogs(selectedLogId);
  const shown = useMemo(() => filterLogs(logList, filterText), [logList, filterText]);
  const loading = useBusy("managed-logs");
  // Each file holds some thirty elements, and a server's folder may hold thousands of logs. A reload keeps the count,
  // and so the reader's place; a new filter starts again from the top.
  const { count, end } = useDrawnCount(shown.length, { first: 20, further: 40, since: filterText });

  if (logList.length === 0 && loading) return <LoadingState>Loading logs...</LoadingState>;
  if (logList.length === 0)
    return <EmptyState icon={FolderOpen}>Sign in and load logs after saving a server install folder.</EmptyState>;
  if (shown.length === 0) return <EmptyState icon={SearchX}>No logs match the current filter.</EmptyState>;

  return (
    <LiveScroller label="Log files" follow="start" className="live-scroller-flush">
      <DrawnList end={end}>
        <ul className="record-list">
          {withKeys(shown.slice(0, count), ({ logId }) => logId).map(({ key, row: item }) => (
            <LogFile key={key} item={item} isOpen={item.logId === openId} />
          ))}
        </ul>
      </DrawnList>
    </LiveScroller>
  );
}

function ListFilter() {
  const filterText = useLogsStore((state) => state.logListFilter);
  return (
    <TextField
      label="Filter logs"
      placeholder="Filter by log label or path"
      value={filterText}
      onChange={(logListFilter) => useLogsStore.setState({ logListFilter })}
    />
  );
}

export function LogListPanel() {
  const { state, detail } = useEventStreamStatus();
  return (
    <Panel title="Server logs" subtitle={`Live updates: ${liveUpdateStateLabel(state)}${detail ? ` — ${detail}` : ""}`}>
      <ListFilter />
      <LogList />
    </Panel>
  );
}
