const editsAreRevalidated = "Edits here are revalidated and imported as written.";

/** The export page and the import review. */
export const transferTexts = {
  common: {
    back: "Back to Events",
    loading: "Loading event transfer data.",
    noSession: "No authenticated session is available.",
  },
  export: {
    action: "Export selected",
    clearAll: "Clear all",
    description: "Select the current events to export into a reusable JSON bundle.",
    dialogTitle: "Export TARN Events",
    empty: "No events are available to export.",
    exported: "Exported {{count}} event(s).",
    exportError: "Failed to export the selected events.",
    loadError: "Failed to load events for export.",
    selectAll: "Select all",
    selectAtLeastOne: "Select at least one event to export.",
    selectedCount: "{{count}} selected",
    title: "Export events",
  },
  import: {
    applied:
      "Imported {{eventsCreated}} event(s), {{functionsCreated}} reusable function(s), and updated {{managedEventsUpdated}} managed TARN event(s).",
    apply: "Apply selected imports",
    applyError: "Failed to apply the selected imports.",
    cancel: "Cancel import",
    dependencyBlocked: "That reusable function is still required by another selected item.",
    description: "Review imported events and reusable functions before anything is applied.",
    dialogTitle: "Import TARN Event Bundle",
    eventScriptHelp: editsAreRevalidated,
    eventsTitle: "Events",
    expires:
      "This import review stays available until {{value}} in your local time. If it expires, TARN will try to recreate the review from your imported file and restore your saved changes.",
    expiringSoon:
      "This import review will expire soon at {{value}} in your local time. Your selections and script edits are being kept locally and will be restored if the review needs to be recreated.",
    functionScriptHelp: editsAreRevalidated,
    functionsTitle: "Reusable functions",
    hideScript: "Hide script",
    loadError: "Failed to load the import review.",
    managedMeta: "Managed TARN event • {{eventTypeKey}} • applies as {{proposedName}}",
    managedScriptHelp:
      "Managed TARN event scripts are shown for review only. Import only updates the mutable managed fields.",
    missingWorkflow: "Event import review is no longer available. Run the import again.",
    noEvents: "No events were found in this import preview.",
    noFunctions: "No reusable functions were bundled with this import preview.",
    noPreviewId: "The event import preview did not return a preview session ID.",
    previewPurpose:
      "The review timer keeps the server-side review temporary so stale or abandoned previews can be cleaned up safely without losing your saved import work on this client.",
    readError: "The file could not be read: {{reason}}",
    recoveredExpired: "The import review expired, but your selections and script edits were restored automatically.",
    recoveredRecreated: "The import review was recreated and your selections and script edits were restored.",
    recovering: "Refreshing the import review and restoring your saved selections and script edits.",
    recoveryFailed: "The import review could not be restored automatically. Import the file again.",
    recoveryUnavailable:
      "This import review can no longer be restored automatically because the original import bundle is unavailable. Import the file again.",
    retry: "Try again",
    retryApplyAfterRecovery:
      "The import review was refreshed. Review any updated warnings or duplicates, then apply again.",
    revalidateEditedScripts: "Any script edits are validated again when you apply the import.",
    scriptOf: "Script of {{name}}",
    startError: "Failed to review the event import bundle.",
    title: "Import review",
    userMeta: "USER event • {{eventTypeKey}} • imports as {{proposedName}}",
    viewScript: "View script",
    warningAcknowledge:
      "I understand that the selected warning items may change shared state, use side effects, or only apply partially.",
    warningTitle: "Warnings require confirmation",
    workKept: "The imported file, your selections and your script edits have been kept.",
  },
  launch: { export: "Export", import: "Import" },
} as const;
