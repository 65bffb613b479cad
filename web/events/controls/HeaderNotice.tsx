import { X } from "lucide-react";
import { AppNotice, type NoticeTone } from "../../shell";
import { t } from "../texts";
import "./header-notice.css";

type HeaderNoticeProps = { tone: NoticeTone; message: string; onDismiss: () => void };

export function HeaderNotice({ tone, message, onDismiss }: HeaderNoticeProps) {
  return (
    // A new element for a new tone, or assistive technology would keep to the role of the old.
    <AppNotice
      key={tone}
      variant="header"
      tone={tone}
      role={tone === "error" ? "alert" : "status"}
      message={message}
      action={
        <button
          type="button"
          className="app-notice-dismiss"
          aria-label={t("app:notifications.dismiss")}
          onClick={onDismiss}
        >
          <X size={14} aria-hidden />
        </button>
      }
    />
  );
}
