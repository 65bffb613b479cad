import { type Reader, read } from "../../bridge";
import { isJsonObject } from "./json";
import type * as Api from "./records";

// A server leaves out empty members, so one that is missing or of another type is read as empty, not as a failure.

const { flag, list, number, optional, optionalNumber, optionalText, record, text } = read;

export const texts: Reader<string[]> = (json) => list(optionalText)(json).filter((entry) => entry !== null);

export const readValidation = record<Api.ScriptValidationResult>({
  ok: flag,
  diagnostics: list(
    record<Api.ScriptDiagnostic>({
      severity: text,
      code: optionalText,
      message: text,
      line: optionalNumber,
      column: optionalNumber,
    }),
  ),
  formattedScript: optionalText,
  suggestedScript: optionalText,
});

const storedScript = {
  id: text,
  revision: number,
  name: text,
  enabled: flag,
  description: text,
  script: text,
  scriptVersion: text,
  validation: optional(readValidation),
};

export const readDefinition = record<Api.EventDefinition>({
  ...storedScript,
  eventTypeKey: text,
  eventTypeCategory: optionalText,
  eventTypeDisplayName: optionalText,
  eventTypeExists: flag,
  order: number,
  source: text,
  runnable: flag,
  canDelete: flag,
  retiredUnsupported: flag,
  lastExecutionStatus: optionalText,
  lastExecutionAt: optionalText,
  lastExecutionError: optionalText,
  lastSuccessfulAt: optionalText,
  lastSuccessfulSummary: optionalText,
});

export const readReusableFunction = record<Api.ReusableFunction>({
  ...storedScript,
  signature: text,
  status: text,
  maySuspend: flag,
  whereUsedEventCount: number,
  whereUsedFunctionCount: number,
});

const variable = { name: text, kind: text, displayValue: text };

export const readSharedGlobal = record<Api.SharedGlobal>({
  ...variable,
  updatedAt: text,
  updatedByEventDefinitionId: optionalText,
});

const readToken: Reader<Api.TokenDescription> = record<Api.TokenDescription>({
  name: text,
  kind: optionalText,
  nullable: flag,
  category: optionalText,
  description: text,
  required: flag,
  deprecated: flag,
  replacedBy: optionalText,
  example: optionalText,
  detailLines: texts,
  children: list((json) => readToken(json)),
  supportedScriptVersions: texts,
});

export const readCatalog = record<Api.EventCatalog>({
  catalog: list(
    record<Api.EventTypeEntry>({
      key: text,
      displayName: text,
      category: text,
      description: text,
      parserMatch: text,
      payloadSchemaVersion: number,
      supportsScripting: flag,
      tokens: list(readToken),
      templates: list(record<Api.EventTemplate>({ name: text, description: text, script: text })),
    }),
  ),
  globalVariables: list(readToken),
  functions: list(
    record<Api.BuiltInFunction>({
      name: text,
      category: optionalText,
      signature: text,
      description: text,
      example: optionalText,
    }),
  ),
});

export const readSnapshot = record<Api.EventSnapshot>({
  id: text,
  occurredAt: text,
  summary: text,
  tokens: (json) => (isJsonObject(json) ? json : {}),
});

export const readPreview = record<Api.ScriptPreviewResult>({
  validation: optional(readValidation),
  runtimeError: optional(
    record<Api.ScriptRuntimeError>({
      code: text,
      line: number,
      column: number,
      message: text,
      command: optionalText,
      phase: optionalText,
      queueWaitMillis: optionalNumber,
      responseWaitMillis: optionalNumber,
      capturedLines: optionalNumber,
      capturedBytes: optionalNumber,
      capturedExcerpt: optionalText,
    }),
  ),
  outputs: list(record<Api.ScriptOutput>({ kind: text, line: number, message: text })),
  branches: list(record<Api.ScriptBranch>({ branch: text, line: number, taken: flag })),
  globalChanges: list(record<Api.GlobalChange>({ action: text, name: text, displayValue: text })),
  locals: list(record<Api.ScriptVariable>(variable)),
  globals: list(record<Api.ScriptVariable>(variable)),
});
