import { RefreshCw } from "lucide-react";
import { AppNotice, Button, Page, useBusy } from "../shell";
import { PlayerActionDialog } from "./PlayerActionDialog";
import { RosterFiltersPanel } from "./RosterFiltersPanel";
import { RosterPanel } from "./RosterPanel";
import { refreshPlayerRoster, useRosterLoad } from "./roster";
import { useRosterStore } from "./store";
import "./players.css";

export function PlayersPage() {
  const loading = useBusy("player-roster");
  const outage = useRosterStore((state) => state.liveDataStatus === "unavailable" && state.liveDataSummary);
  useRosterLoad();

  return (
    <Page
      title="Players"
      subtitle="Unified live roster, retained player history, and guided moderation."
      actions={
        <Button variant="secondary" icon={RefreshCw} accent="info" disabled={loading} onClick={refreshPlayerRoster}>
          {loading ? "Refreshing..." : "Refresh players"}
        </Button>
      }
    >
      {outage && (
        <AppNotice
          tone="important"
          message={
            <>
              <strong>Live roster unavailable.</strong> {outage}
            </>
          }
        />
      )}
      <RosterFiltersPanel />
      <RosterPanel />
      <PlayerActionDialog />
    </Page>
  );
}
