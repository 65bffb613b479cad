import { RefreshCw } from "lucide-react";
import { AppNotice, Button, type NoticeTone, Page, useBusy } from "../shell";
import { PlayerActionDialog } from "./PlayerActionDialog";
import { RosterFiltersPanel } from "./RosterFiltersPanel";
import { RosterPanel } from "./RosterPanel";
import { refreshPlayerRoster, useRosterLoad } from "./roster";
import { useRosterStore } from "./store";
import "./players.css";

function RosterNotice({ tone, title, text }: { tone: NoticeTone; title: string; text: string }) {
  return (
    <AppNotice
      tone={tone}
      message={
        <>
          <strong>{title}</strong> {text}
        </>
      }
    />
  );
}

export function PlayersPage() {
  const loading = useBusy("player-roster");
  const outage = useRosterStore((state) => state.liveDataStatus === "unavailable" && state.liveDataSummary);
  // With no roster the failure stands in the roster's place.
  const staleFailure = useRosterStore((state) => state.roster.length > 0 && state.loadFailure);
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
      {outage && <RosterNotice tone="important" title="Live roster unavailable." text={outage} />}
      {staleFailure && <RosterNotice tone="error" title="Roster not refreshed." text={staleFailure} />}
      <RosterFiltersPanel />
      <RosterPanel />
      <PlayerActionDialog />
    </Page>
  );
}
