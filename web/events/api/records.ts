// The records of the server's Events API, as far as the client reads and writes them. They pass through the native
// side as untyped JSON; readers.ts gives them these shapes.

export type ScriptDiagnostic = {
  severity: string;
  code?: string | null;
  message: string;
  /** Counted from 1, like `column`. */
  line?: number | null;
  column?: number | null;
};

export type ScriptValidationResult = {
  ok: boolean;
  diagnostics: ScriptDiagnostic[];
  formattedScript?: string | null;
  suggestedScript?: string | null;
};

/** The `source` of the items that the product ships and maintains. */
export const managedSource = "FENN";

export type EventDefinitionInput = {
  name: string;
  enabled: boolean;
  eventTypeKey: string;
  order: number;
  description: string;
  script: string;
  scriptVersion: string;
};

export type EventDefinition = EventDefinitionInput & {
  id: string;
  revision: number;
  eventTypeCategory?: string | null;
  eventTypeDisplayName?: string | null;
  eventTypeExists: boolean;
  source: string;
  validation?: ScriptValidationResult | null;
  runnable: boolean;
  canDelete: boolean;
  retiredUnsupported: boolean;
  lastExecutionStatus?: string | null;
  lastExecutionAt?: string | null;
  lastExecutionError?: string | null;
  lastSuccessfulAt?: string | null;
  lastSuccessfulSummary?: string | null;
};

export type ReusableFunctionInput = {
  name: string;
  enabled: boolean;
  description: string;
  script: string;
  scriptVersion: string;
};

export type ReusableFunction = ReusableFunctionInput & {
  id: string;
  revision: number;
  signature: string;
  status: string;
  maySuspend: boolean;
  whereUsedEventCount: number;
  whereUsedFunctionCount: number;
  validation?: ScriptValidationResult | null;
};

export type SharedGlobal = {
  name: string;
  kind: string;
  displayValue: string;
  updatedAt: string;
  updatedByEventDefinitionId?: string | null;
};

export type TokenDescription = {
  /** With its leading "$", except in `children`. */
  name: string;
  kind?: string | null;
  nullable?: boolean;
  category?: string | null;
  description: string;
  deprecated?: boolean;
  replacedBy?: string | null;
  children?: TokenDescription[];
  /** Whether every event of the type carries the token. */
  required?: boolean;
  example?: string | null;
  detailLines?: string[];
  /** Absent or empty means every version. */
  supportedScriptVersions?: string[];
};

export type BuiltInFunction = {
  name: string;
  category?: string | null;
  signature: string;
  description: string;
  example?: string | null;
};

export type EventTemplate = { name: string; description: string; script: string };

export type EventTypeEntry = {
  key: string;
  displayName: string;
  category: string;
  description: string;
  parserMatch: string;
  payloadSchemaVersion: number;
  supportsScripting: boolean;
  tokens: TokenDescription[];
  templates: EventTemplate[];
};

export type EventCatalog = {
  catalog: EventTypeEntry[];
  globalVariables: TokenDescription[];
  functions: BuiltInFunction[];
};

/** Token name to text. */
export type TokenValues = Record<string, string>;

export type EventSnapshot = { id: string; occurredAt: string; summary: string; tokens: Record<string, unknown> };

/** What a validation or a preview is asked about. */
export type ScriptState = { eventTypeKey: string; script: string; scriptVersion: string };

export type ScriptRuntimeError = {
  code: string;
  line: number;
  column: number;
  message: string;
  command?: string | null;
  phase?: string | null;
  queueWaitMillis?: number | null;
  responseWaitMillis?: number | null;
  capturedLines?: number | null;
  capturedBytes?: number | null;
  capturedExcerpt?: string | null;
};

export type ScriptOutput = { kind: string; line: number; message: string };
export type ScriptBranch = { branch: string; line: number; taken: boolean };
export type GlobalChange = { action: string; name: string; displayValue: string };
export type ScriptVariable = { name: string; displayValue: string; kind: string };

export type ScriptPreviewResult = {
  validation?: ScriptValidationResult | null;
  runtimeError?: ScriptRuntimeError | null;
  outputs: ScriptOutput[];
  branches: ScriptBranch[];
  globalChanges: GlobalChange[];
  locals: ScriptVariable[];
  globals: ScriptVariable[];
};
