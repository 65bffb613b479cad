import { Pill, Tooltip } from "../../shell";
import type { BadgeContent } from "../badges";
import "./controls.css";

/** A pill in one of the event screens' colours, which are more than the shell's tones. */
export function Badge({ label, color, tooltip }: BadgeContent) {
  const pill = (
    <span className={`event-badge event-color-${color}`}>
      <Pill>{label}</Pill>
    </span>
  );
  return tooltip ? <Tooltip label={tooltip}>{pill}</Tooltip> : pill;
}
