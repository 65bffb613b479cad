import { Plus } from "lucide-react";
import { IconButton } from "../../shell";
import { t } from "../texts";
import { scriptEditor } from "../workspace/editing";
import { useContentEditable } from "../workspace/store";
import { useLayout } from "../workspace/tabs";

/** Offered only while a script that may be edited stands beside the reference. */
export function InsertButton({ text }: { text: string }) {
  const editable = useContentEditable();
  if (useLayout() !== "workspace" || !editable) return null;
  return (
    <IconButton
      size="small"
      className="events-round-button"
      icon={Plus}
      label={t("actions.insert")}
      onClick={() => scriptEditor.current?.insertText(text)}
    />
  );
}
