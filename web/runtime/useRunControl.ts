import { useBusy, usePermission } from "../shell";
import { openRuntimeStopDialog, runRuntimeAction } from "./actions";
import { isRuntimeActive } from "./status";
import { useRuntimeStatus } from "./store";

/** The one rule for a Start, Stop or Restart button, on whichever screen it stands. */
export function useRunControl(kind: "start" | "stop" | "restart") {
  const permitted = usePermission(`server.${kind}`);
  const busy = useBusy(`runtime-${kind}`);
  const active = isRuntimeActive(useRuntimeStatus());
  const applies = kind === "start" ? !active : active;
  const run = () => (kind === "stop" ? openRuntimeStopDialog() : void runRuntimeAction(kind));
  return { busy, disabled: !permitted || !applies || busy, run };
}
