import type { EventDefinition } from "../api/records";
import { TransferFailure, transferClient } from "../api/transferClient";
import { t } from "../texts";
import { createVisit } from "../visit";
import { saveBundle } from "./bundleFiles";

type ExportState = {
  /** Null while they load. */
  definitions: EventDefinition[] | null;
  selectedIds: string[];
  exporting: boolean;
  error: string | null;
  success: string | null;
};

const visit = createVisit();

export const leaveExport = visit.leave;

export const useExport = visit.createStore<ExportState>(() => ({
  definitions: null,
  selectedIds: [],
  exporting: false,
  error: null,
  success: null,
}));

const failureText = (failure: unknown, fallback: string) =>
  failure instanceof TransferFailure ? failure.message : fallback;

export const selectAll = () =>
  useExport.setState(({ definitions }) => ({ selectedIds: definitions?.map(({ id }) => id) ?? [] }));

export const clearAll = () => useExport.setState({ selectedIds: [] });

export const chooseDefinition = (id: string, chosen: boolean) =>
  useExport.setState(({ selectedIds }) => ({
    selectedIds: chosen ? [...selectedIds, id] : selectedIds.filter((other) => other !== id),
  }));

export async function loadDefinitions() {
  try {
    useExport.setState({ definitions: await visit.within(transferClient.listEvents()) });
    selectAll();
  } catch (failure) {
    useExport.setState({ definitions: [], error: failureText(failure, t("transfer.export.loadError")) });
  }
}

export async function exportSelected() {
  const { selectedIds } = useExport.getState();
  if (selectedIds.length === 0) return useExport.setState({ error: t("transfer.export.selectAtLeastOne") });
  useExport.setState({ exporting: true, error: null, success: null });
  try {
    const bundle = await visit.within(transferClient.exportEvents(selectedIds));
    const written = await visit.within(saveBundle(bundle));
    if (written) useExport.setState({ success: t("transfer.export.exported", { count: selectedIds.length }) });
  } catch (failure) {
    useExport.setState({ error: failureText(failure, t("transfer.export.exportError")) });
  }
  useExport.setState({ exporting: false });
}
