import { Send } from "lucide-react";
import { Button, Form, TextAreaField, useBusy, usePermission } from "../shell";
import { sendAnnouncement } from "./actions";
import { useRuntimeStore } from "./store";

export function AnnouncementForm() {
  const announcement = useRuntimeStore((state) => state.announcement);
  const permitted = usePermission("chat.send");
  const busy = useBusy("announce");

  return (
    <Form className="announcement-form stack-tight" onSubmit={sendAnnouncement}>
      <TextAreaField
        label="Announcement message"
        rows={4}
        placeholder="Server maintenance begins in 5 minutes."
        value={announcement}
        onChange={(announcement) => useRuntimeStore.setState({ announcement })}
      />
      <Button
        type="submit"
        variant="secondary"
        icon={Send}
        accent="warning"
        disabled={!permitted || busy || !announcement.trim()}
      >
        {busy ? "Sending..." : "Send announcement"}
      </Button>
    </Form>
  );
}
