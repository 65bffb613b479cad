import { Braces } from "lucide-react";
import { EmptyState, LoadingState } from "../../shell";
import { Badge } from "../controls/Badge";
import { SectionHeading } from "../controls/SectionHeading";
import { formatLocalNumber } from "../format";
import { t } from "../texts";
import { useWorkspace } from "../workspace/store";

export function CustomFunctionsPanel() {
  const functions = useWorkspace((state) => state.reference?.reusableFunctions);
  const loading = useWorkspace((state) => state.referenceLoading);

  if (!functions && loading) return <LoadingState>{t("editor.workspaceLoading")}</LoadingState>;
  if (!functions) return <EmptyState icon={Braces}>{t("reference.reusable.empty")}</EmptyState>;
  return (
    <SectionHeading title={t("reference.reusable.title")} description={t("reference.reusable.description")}>
      <Badge color="gray" label={formatLocalNumber(functions.length)} />
    </SectionHeading>
  );
}
