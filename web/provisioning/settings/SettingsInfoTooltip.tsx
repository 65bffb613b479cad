import { Info } from "lucide-react";
import { useState } from "react";
import { Tooltip } from "../../shell";

export function SettingsInfoTooltip({ label, description }: { label: string; description: string }) {
  const [open, setOpen] = useState(false);
  // Two settings share a label, so only the open popup holds the id that is made from it.
  const id = open ? `tooltip-${label.replace(/[^a-z\d]+/gi, "-").toLowerCase()}` : undefined;
  return (
    <Tooltip id={id} label={description} className="settings-info-tooltip" onVisibleChange={setOpen}>
      <button type="button" className="settings-info-button" aria-label={`About ${label}`} aria-describedby={id}>
        <Info size={18} strokeWidth={2.25} aria-hidden />
      </button>
    </Tooltip>
  );
}
