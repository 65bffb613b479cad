// Written by `npm run generate` from the native declarations. Do not edit.

export interface ClientSettings {
  rememberLastSelectedProfile: boolean;
  autoRestoreSession: boolean;
  autoAcceptFirstUseTrust: boolean;
  autoOpenActiveLog: boolean;
  navigationTabDisplay: string;
  eventStatusFilter: string;
  eventCategoryFilter: string;
  eventListViewStyle: string;
  eventEditorLayout: string;
  eventsListPanelWidth: number;
}

export interface ConnectionProfile {
  id: string;
  label: string;
  baseUrl: string;
  pinnedServerIdentity: string | null;
}
