import { expect, test } from "vitest";
import { describeCommandError, isNotFoundError, isSessionExpiredError, startupErrorMessage } from "./failures";

test.each([
  ['409 {"code":"backup_busy","message":"x"}', "A backup is already running. Wait for it to finish, then try again."],
  [' {"code":"backup_busy"}\n', "A backup is already running. Wait for it to finish, then try again."],
  ['400 {\n"code":"managed_settings_invalid","message":"Managed settings invalid:  invalid: port"}', "Port"],
  ['400 {"code":"managed_settings_invalid","message":"invalid:"}', "Server settings are invalid."],
  ['400 {"code":7,"message":"no such thing"}', "No such thing"],
  ['400 {"code":"constructor","message":5}', "The request could not be completed."],
  ['500 {"message":""}', "The request could not be completed."],
  ["503 Service Unavailable", "The TARN server could not complete that request right now."],
  ["403 {not json}", "Your operator account is not allowed to do that."],
  ['409{"code":"backup_busy"}', "That action is not available in the server’s current state yet."],
  ["4041 rows", "4041 rows"],
  ["error sending request ", "error sending request "],
  [new Error("401"), "The current operator session is no longer valid. Sign in again for this server profile."],
])("%j is shown as %j", (failure, message) => {
  expect(describeCommandError(failure)).toBe(message);
});

test.each([
  ['401 {"code":"session_invalid"}', true],
  ['400 {"code":"refresh_rejected"}', true],
  ["Saved session refresh failed. error sending request", true],
  ["401 Unauthorized", true],
  ['401 {"message":"no"}', true],
  ['401 {"code":"invalid_credentials","message":"wrong password"}', false],
  ['403 {"code":"authorization_failed"}', false],
  ['409 {"code":"taken","message":"user401 exists"}', false],
  ["error sending request for url (https://host:4010/api/health)", false],
])("%j means an expired session: %j", (failure, expired) => {
  expect(isSessionExpiredError(failure)).toBe(expired);
});

test("only a leading 404 means that the server lacks a feature", () => {
  expect(["404 404 page not found", "500 404 ", "4040 x"].map(isNotFoundError)).toEqual([true, false, false]);
});

test("a start-up failure keeps its own text only when that says how to close the client", () => {
  expect(startupErrorMessage(new Error(" Close this browser tab. "), "fallback")).toBe("Close this browser tab.");
  expect(startupErrorMessage("expected value at line 1 column 1", "fallback")).toBe("fallback");
});
