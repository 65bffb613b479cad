import { type ApiRequestResult, commandClient, describeCommandError } from "../../bridge";
import { currentSession, sessionForCall, withSession } from "../../shell";
import { redactServerAddresses } from "../redact";

export type ApiRequest = typeof apiRequest;

const timeoutMs = 30_000;

const expiredMessage = "The saved operator session expired while using Events. Sign in again for this server profile.";

function failedResult(message: string): ApiRequestResult {
  const absent = { status: null, code: null, details: null, presentedFingerprint: null, expectedFingerprint: null };
  return { ok: false, response: null, error: { kind: "internal", message, ...absent } };
}

/** Sends one request of the Events API with the present session. Every failure comes back as a result. */
export async function apiRequest(method: "GET" | "POST" | "PUT" | "DELETE", path: string, body?: object) {
  const held = currentSession();
  if (!held) return failedResult("No authenticated session is available.");
  try {
    // No events screen reloads because a token was renewed, so a recovery cannot set off the next one.
    const session = await sessionForCall({ ...held, mayRecover: true });
    return await withSession(session, expiredMessage, async ({ profile, accessToken }) => {
      const result = await commandClient.sendApiRequest(profile, accessToken, { method, path, body, timeoutMs });
      // In the form of a typed command's failure, by which `withSession` knows an expired session.
      if (result.error?.status === 401) throw new Error("401");
      return result;
    });
  } catch (failure) {
    return failedResult(redactServerAddresses(describeCommandError(failure)));
  }
}
