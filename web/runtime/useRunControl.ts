import { useBusy, usePermission } from "../shell";
import { openRuntimeStopDialog, runRuntimeAction } from "./actions";
import { serverToolsBusyKey } from "./serverTools";
import { isRuntimeActive } from "./status";
import { useRuntimeStatus } from "./store";

/** The one rule for a Start, Stop or Restart button, on whichever screen it stands. */
export function useRunControl(kind: "start" | "stop" | "restart") {
  const permitted = usePermission(`server.${kind}`);
  const busy = useBusy(`runtime-${kind}`);
  const status = useRuntimeStatus();
  const active = isRuntimeActive(status);
  // While the first snapshot is on its way, the server may well be running: nothing is offered until it is known.
  const loading = useBusy(serverToolsBusyKey) && status === undefined;
  const applies = !loading && (kind === "start" ? !active : active);
  const run = () => (kind === "stop" ? openRuntimeStopDialog() : void runRuntimeAction(kind));
  return { busy, disabled: !permitted || !applies || busy, run };
}
