import { Inbox, SearchX } from "lucide-react";
import { EmptyState } from "../../shell";
import { t } from "../texts";

/** `filtered`: there are entries, but none that the search and the filters let through. */
export function EmptySection({ filtered, children }: { filtered: boolean; children?: string }) {
  return (
    <EmptyState icon={filtered ? SearchX : Inbox}>{filtered ? t("reference.emptyFiltered") : children}</EmptyState>
  );
}
