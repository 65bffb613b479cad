import { HeaderNotice } from "../controls/HeaderNotice";
import { setStatusError, setStatusInfo, workspaceStatusLine } from "./status";

/** Unless `onDismiss` is given, dismissing clears the text on show and no other. */
export function StatusLine({ onDismiss }: { onDismiss?: () => void }) {
  const { error, info } = workspaceStatusLine();
  if (error) return <HeaderNotice tone="error" message={error} onDismiss={onDismiss ?? (() => setStatusError(null))} />;
  return info && <HeaderNotice tone="info" message={info} onDismiss={onDismiss ?? (() => setStatusInfo(null))} />;
}
