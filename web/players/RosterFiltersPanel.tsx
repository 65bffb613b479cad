import { ChevronDown, ChevronUp, RotateCcw } from "lucide-react";
import { Button, Panel, SelectField, TextField } from "../shell";
import { isFilterActive, noFilters } from "./rules";
import { editFilters, useRosterStore } from "./store";

const onlineChoices = [
  { value: "all", label: "All players" },
  { value: "online", label: "Online only" },
  { value: "offline", label: "Offline only" },
] as const;

const banChoices = [
  { value: "all", label: "All players" },
  { value: "banned", label: "Banned only" },
  { value: "not-banned", label: "Not banned only" },
] as const;

export function RosterFiltersPanel() {
  const filters = useRosterStore((state) => state.filters);
  const shown = useRosterStore((state) => state.filtersShown);

  return (
    <Panel
      className="players-filters"
      title="Roster filters"
      subtitle="Filter the retained roster the same way operators narrow the TARN players list."
      actions={
        <>
          <Button
            variant="secondary"
            size="small"
            icon={RotateCcw}
            accent="warning"
            disabled={!isFilterActive(filters)}
            onClick={() => editFilters(noFilters)}
          >
            Reset filters
          </Button>
          <Button
            variant="secondary"
            size="small"
            icon={shown ? ChevronUp : ChevronDown}
            accent="primary"
            aria-expanded={shown}
            onClick={() => useRosterStore.setState({ filtersShown: !shown })}
          >
            {shown ? "Hide filters" : "Show filters"}
          </Button>
        </>
      }
    >
      {shown && (
        <div className="players-filter-fields">
          <TextField
            label="Player name or ID"
            placeholder="Search display name, player ID, or ban subject"
            value={filters.nameOrId}
            onChange={(nameOrId) => editFilters({ nameOrId })}
          />
          <TextField
            label="Latest platform ID"
            placeholder="Search latest platform ID"
            value={filters.platformId}
            onChange={(platformId) => editFilters({ platformId })}
          />
          <SelectField
            label="Online status"
            options={onlineChoices}
            value={filters.online}
            onChange={(online) => editFilters({ online })}
          />
          <SelectField
            label="Ban state"
            options={banChoices}
            value={filters.ban}
            onChange={(ban) => editFilters({ ban })}
          />
        </div>
      )}
    </Panel>
  );
}
