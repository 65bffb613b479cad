import type { ApiRequestResult } from "../../bridge";
import { redactServerAddresses } from "../redact";
import { isJsonObject, memberOf } from "./json";

const nonBlank = (value: unknown) => (typeof value === "string" && value.trim() !== "" ? value : undefined);

const leadingFields = ["script", "name", "eventTypeKey", "baseRevision", "order", "description"];

export function firstFieldError(json: unknown): string | undefined {
  const errors = memberOf(json, "fieldErrors");
  if (!isJsonObject(errors)) return undefined;
  const fields = [...leadingFields, ...Object.keys(errors).sort()];
  return fields.map((field) => nonBlank(errors[field])?.trim()).find(Boolean);
}

export const apiResultMessage = (result: ApiRequestResult, fallback: string) =>
  firstFieldError(result.response?.json) ?? result.error?.message ?? fallback;

/** The answer's JSON; throws the text to show when the request failed. */
export function unwrapApiResult(result: ApiRequestResult, fallback: string): unknown {
  if (!result.ok || !result.response) throw new Error(redactServerAddresses(apiResultMessage(result, fallback)));
  const { json, bodyText } = result.response;
  // Some gateway's page, most likely. Taken for an empty answer, it would read as "saved" or as "no events".
  if (json === null && !["", "null"].includes(bodyText.trim())) throw new Error(fallback);
  return json ?? {};
}

/** For the lists that an older server does not have. */
export const unwrapOptionalApiResult = (result: ApiRequestResult, fallback: string) =>
  !result.ok && result.error?.status === 404 ? null : unwrapApiResult(result, fallback);

/** Takes an error or, as commands reject with one, a plain text. */
export function apiFailureText(failure: unknown, fallback: string): string {
  const message = nonBlank(failure instanceof Error ? failure.message : failure);
  return message ? redactServerAddresses(message) : fallback;
}

export function transferFailureText(result: ApiRequestResult, fallback: string): string {
  const message = result.error?.message || nonBlank(memberOf(result.response?.json, "message"));
  return message ? redactServerAddresses(message) : fallback;
}

export const transferErrorCode = (result: ApiRequestResult) =>
  (nonBlank(memberOf(result.response?.json, "code")) ?? nonBlank(result.error?.code))?.trim();
