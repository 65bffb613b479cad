import { Download, FileText } from "lucide-react";
import { useMemo } from "react";
import type { LogListItem } from "../../bridge";
import {
  Button,
  EmptyState,
  formatTimestamp,
  MetaGrid,
  MetaItem,
  normalizeWindowsPath,
  Panel,
  useEventStreamStatus,
  usePermission,
} from "../../shell";
import { LiveScroller } from "../output/LiveScroller";
import { OutputFilters } from "../output/OutputFilters";
import { loadNextLogSection } from "./actions";
import { LogLines } from "./LogLines";
import { hasDroppedLines } from "./logText";
import { liveTailText, logActiveText, logSizeText, searchMatchesText, sectionNote } from "./rules";
import { searchLogChunk } from "./search";
import { type OpenLogSection, useLiveLogs, useLogsStore } from "./store";

function SearchControls() {
  const searchText = useLogsStore((state) => state.logSearchText);
  const matchesOnly = useLogsStore((state) => state.logSearchMatchesOnly);
  return (
    <OutputFilters
      search={{
        label: "Search selected log content",
        placeholder: "Search the selected log chunk",
        value: searchText,
        onChange: (logSearchText) => useLogsStore.setState({ logSearchText }),
      }}
      narrow={{
        label: "Show only matching lines for the selected log search",
        checked: matchesOnly,
        onChange: (logSearchMatchesOnly) => useLogsStore.setState({ logSearchMatchesOnly }),
      }}
    />
  );
}

function LogFacts({ item, matchCount }: { item: LogListItem; matchCount: number | null }) {
  const streamState = useEventStreamStatus((status) => status.state);
  return (
    <MetaGrid className="meta-grid-compact output-facts logs-facts">
      <MetaItem label="Selected log">{item.label}</MetaItem>
      <MetaItem label="Path">{normalizeWindowsPath(item.pathHint)}</MetaItem>
      <MetaItem label="Active">{logActiveText(item)}</MetaItem>
      <MetaItem label="Modified">{formatTimestamp(item.lastModifiedAt)}</MetaItem>
      <MetaItem label="Size">
        <span className="tabular">{logSizeText(item)}</span>
      </MetaItem>
      <MetaItem label="Live tail">{liveTailText(item, streamState)}</MetaItem>
      <MetaItem label="Search matches">
        <span className="tabular">{searchMatchesText(matchCount)}</span>
      </MetaItem>
    </MetaGrid>
  );
}

function SectionFooter({ section, isActive }: { section: OpenLogSection; isActive: boolean }) {
  const { logId, content, truncated, nextCursor } = section;
  const permitted = usePermission("logs.view");
  return (
    <div className="logs-footer">
      <div className="muted small">
        <p>{sectionNote({ truncated, isActive })}</p>
        {hasDroppedLines(content) && (
          <p className="logs-dropped">
            The oldest lines were dropped to keep this view at about 5 MB. Reopen the log to read them.
          </p>
        )}
      </div>
      {truncated && nextCursor && (
        <Button
          size="small"
          icon={Download}
          accent="info"
          disabled={!permitted}
          onClick={() => loadNextLogSection(logId, nextCursor)}
        >
          Load next chunk
        </Button>
      )}
    </div>
  );
}

function OpenLog() {
  const section = useLiveLogs((state) => state.openLogSection);
  const item = useLiveLogs((state) => state.logList.find(({ logId }) => logId === section?.logId));
  const searchText = useLiveLogs((state) => state.logSearchText);
  const matchesOnly = useLiveLogs((state) => state.logSearchMatchesOnly);
  const content = section?.content;
  const found = useMemo(
    () => content && searchLogChunk(content, searchText, matchesOnly),
    [content, searchText, matchesOnly],
  );

  if (!section || !found) return <EmptyState icon={FileText}>Open a log to read it here.</EmptyState>;
  const isActive = item?.isActive ?? false;
  const narrowedBy = matchesOnly && found.matchCount !== null ? searchText : null;

  return (
    <>
      {item && <LogFacts item={item} matchCount={found.matchCount} />}
      <LiveScroller
        key={section.opening}
        label="Log lines"
        follow={isActive && !section.truncated ? "end" : null}
        className="log-content"
      >
        <LogLines blocks={found.blocks} narrowedBy={narrowedBy} />
      </LiveScroller>
      <SectionFooter section={section} isActive={isActive} />
    </>
  );
}

export function LogContentPanel() {
  return (
    <Panel title="Selected log content">
      <SearchControls />
      <OpenLog />
    </Panel>
  );
}
