import { X } from "lucide-react";
import { AppNotice } from "../../shell";
import { t } from "../texts";
import { setStatusError, setStatusInfo, workspaceStatusLine } from "./status";

/** Unless `onDismiss` is given, dismissing clears the text on show and no other. */
export function StatusLine({ onDismiss }: { onDismiss?: () => void }) {
  const { error, info } = workspaceStatusLine();
  if (!error && !info) return null;
  const dismiss = onDismiss ?? (() => (error ? setStatusError(null) : setStatusInfo(null)));
  return (
    <AppNotice
      key={error ? "error" : "info"}
      variant="header"
      tone={error ? "error" : "info"}
      role={error ? "alert" : "status"}
      message={error || info}
      action={
        <button
          type="button"
          className="app-notice-dismiss"
          aria-label={t("app:notifications.dismiss")}
          onClick={dismiss}
        >
          <X size={14} aria-hidden />
        </button>
      }
    />
  );
}
