import { read } from "./untyped";

const genericMessage = "The request could not be completed.";

/** The codes for which the server's own message is not shown. */
const fixedMessages = new Map(
  Object.entries({
    session_invalid: "The saved operator session is no longer valid. Sign in again for this server profile.",
    authorization_failed: "You are not authorized to perform that action.",
    refresh_rejected: "The saved operator session could not be refreshed. Sign in again for this server profile.",
    rest_api_auth_failed:
      "The managed Palworld REST API rejected the configured admin password. Update Basics > Access to match the running server, then restart the game server if the password changed.",
    rcon_unavailable:
      "The managed Palworld RCON channel is not ready yet. Confirm RCON is enabled, the server is running, and the configured port matches the game server.",
    rcon_auth_failed:
      "The managed Palworld RCON password was rejected. Update Basics > Access to match the running server, then restart the game server if the password changed.",
    managed_settings_revision_conflict: "Server settings changed before the save completed. Reload them and try again.",
    operator_username_taken: "That operator username is already in use.",
    operator_not_found: "That operator account is no longer available. Refresh the Operators page and try again.",
    operator_self_delete_blocked: "Sign in with a different operator account before removing this one.",
    operator_self_disable_blocked: "Disable a different operator account or stay signed in with this one.",
    operator_last_owner_required: "At least one enabled owner account must remain.",
    backup_busy: "A backup is already running. Wait for it to finish, then try again.",
    backup_not_found: "That backup is no longer available. Refresh the Backups page and try again.",
    backup_settings_unavailable: "Backup settings could not be loaded right now.",
    backups_unavailable: "Backup history could not be loaded right now.",
    invalid_json: "The request could not be processed.",
  }),
);

/** What these codes show when the server sent no message. */
const fallbackMessages = new Map(
  Object.entries({
    managed_settings_invalid: "Server settings are invalid.",
    invalid_operator_create: "The operator account details are incomplete.",
    invalid_operator_update: "The operator account details are incomplete.",
    backup_operation_failed: "The backup request could not be completed.",
  }),
);

const sessionExpiryPhrases = [
  "saved session refresh failed",
  "saved operator session is no longer valid",
  "could not be refreshed",
  "session_invalid",
  "authorization_failed",
  "refresh_rejected",
];

interface ErrorEnvelope {
  code: string | null;
  message: string;
}

const readEnvelope = read.record<ErrorEnvelope>({ code: read.optionalText, message: read.text });

/** The raw text of whatever a call rejected with. */
export const failureText = (failure: unknown) => (failure instanceof Error ? failure.message : String(failure));

/** Reads the server's error body out of a failure text, with or without the status in front of it. */
function parseErrorEnvelope(text: string): ErrorEnvelope | null {
  const body = /^(?:\d{3}\s+)?(\{.*\})$/s.exec(text.trim())?.[1];
  if (body === undefined) return null;
  try {
    return readEnvelope(JSON.parse(body));
  } catch {
    return null;
  }
}

/** The server's code for a failure, which its mapped message no longer carries. */
export const failureCode = (failure: unknown) => parseErrorEnvelope(failureText(failure))?.code ?? null;

function cleanValidationMessage(message: string) {
  const cleaned = message
    .trim()
    .replace(/^(?:managed settings invalid:\s*)?(?:managed startup args invalid:\s*)?(?:invalid:\s*)?/i, "");
  return cleaned.charAt(0).toUpperCase() + cleaned.slice(1);
}

function leadingStatusCode(text: string) {
  const digits = /^\d{3}\b/.exec(text.trim());
  return digits ? Number(digits[0]) : null;
}

function statusCodeMessage(status: number) {
  if (status === 401) return "The current operator session is no longer valid. Sign in again for this server profile.";
  if (status === 403) return "Your operator account is not allowed to do that.";
  if (status === 404)
    return "That TARN server feature is not available yet. Restart or update the server, then try again.";
  if (status === 409) return "That action is not available in the server’s current state yet.";
  return status >= 500 ? "The TARN server could not complete that request right now." : genericMessage;
}

/** The one message that the user is shown for a failed call. */
export function describeCommandError(failure: unknown): string {
  const text = failureText(failure);
  const envelope = parseErrorEnvelope(text);
  if (!envelope) {
    const status = leadingStatusCode(text);
    return status === null ? text : statusCodeMessage(status);
  }
  const code = envelope.code ?? "";
  return (
    fixedMessages.get(code) || cleanValidationMessage(envelope.message) || fallbackMessages.get(code) || genericMessage
  );
}

/** True when the server presented another identity than the one pinned to its profile. */
export const isPinMismatchError = (failure: unknown) =>
  failureText(failure).includes("Pinned server identity mismatch");

/** True when the request never reached the server: it is away, or no connection to it could be made in time. */
export const isUnreachableError = (failure: unknown) =>
  failureText(failure).trim().startsWith("error sending request for url");

/** True when the server does not have the feature that was asked for. */
export const isNotFoundError = (failure: unknown) => failureText(failure).trim().startsWith("404 ");

/**
 * Takes the raw failure. A 401 counts only as the answer's own status, and only without a code: a wrong password is a
 * 401 too, and the digits also turn up in ports, fingerprints and user names.
 */
export function isSessionExpiredError(failure: unknown) {
  if (leadingStatusCode(failureText(failure)) === 401 && !failureCode(failure)) return true;
  const message = describeCommandError(failure).toLowerCase();
  return sessionExpiryPhrases.some((phrase) => message.includes(phrase));
}

/** The failure's own text when it tells the user how to close the client by hand, else the fallback. */
export function startupErrorMessage(failure: unknown, fallback: string) {
  const text = failureText(failure).trim();
  return /close this browser tab|stop the dev session|close the window manually/i.test(text) ? text : fallback;
}
