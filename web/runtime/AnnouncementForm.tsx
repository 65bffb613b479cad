import { Send } from "lucide-react";
import { Button, type ButtonProps, Form, TextAreaField, useBusy, usePermission } from "../shell";
import { sendAnnouncement } from "./actions";
import { useRuntimeStore } from "./store";

interface AnnouncementFormProps extends Pick<ButtonProps, "size" | "accent"> {
  rows?: number;
}

export function AnnouncementForm({ rows = 4, size, accent = "warning" }: AnnouncementFormProps) {
  const announcement = useRuntimeStore((state) => state.announcement);
  const permitted = usePermission("chat.send");
  const busy = useBusy("announce");

  return (
    <Form className="announcement-form stack-tight" onSubmit={sendAnnouncement}>
      <TextAreaField
        label="Announcement message"
        rows={rows}
        placeholder="Server maintenance begins in 5 minutes."
        value={announcement}
        onChange={(announcement) => useRuntimeStore.setState({ announcement })}
      />
      <Button
        type="submit"
        variant="secondary"
        icon={Send}
        size={size}
        accent={accent}
        disabled={!permitted || busy || !announcement.trim()}
      >
        {busy ? "Sending..." : "Send announcement"}
      </Button>
    </Form>
  );
}
