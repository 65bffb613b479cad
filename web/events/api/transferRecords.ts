// The records with which events move between servers.

export type EventExportBundle = { suggestedFilename: string; bundleText: string };

export type ImportIssue = { severity: string; code: string; message: string };

export type ImportItem = {
  id: string;
  name: string;
  description: string;
  status: string;
  applyMode: string;
  issues: ImportIssue[];
  defaultSelected: boolean;
  script: string;
  scriptVersion: string;
};

export type ImportFunctionItem = ImportItem & { dependencyItemIds: string[] };

export type ImportEventItem = ImportItem & {
  source: string;
  eventTypeKey: string;
  proposedName: string;
  requiredFunctionIds: string[];
};

/** A temporary review that the server holds until it is applied, cancelled or expires. */
export type EventImportPreview = {
  previewSessionId: string;
  expiresAt: string;
  functions: ImportFunctionItem[];
  events: ImportEventItem[];
};

export type ImportItemOverride = { itemId: string; script: string; scriptVersion: string };

export type EventImportSelection = {
  previewSessionId: string;
  selectedItemIds: string[];
  acknowledgeWarnings: boolean;
  itemOverrides: ImportItemOverride[];
};

export type EventImportResult = { eventsCreated: number; functionsCreated: number; managedEventsUpdated: number };
