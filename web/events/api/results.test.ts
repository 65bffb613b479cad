import { expect, test } from "vitest";
import { read } from "../../bridge";
import { eventsClient } from "./client";
import { apiRequest } from "./request";
import { apiFailureText, transferErrorCode, transferFailureText } from "./results";

const readError = read.record({
  kind: read.text,
  message: read.text,
  status: read.optionalNumber,
  code: read.optionalText,
  details: () => null,
  presentedFingerprint: read.optionalText,
  expectedFingerprint: read.optionalText,
});

const answer = (status: number, json: unknown, error: object = {}) => ({
  ok: status === 200,
  response: { status, bodyText: "", json },
  error: status === 200 ? null : readError({ status, ...error }),
});

const clientAnswering = (...given: Parameters<typeof answer>) => eventsClient(async () => answer(...given));

test.each([
  [{ fieldErrors: { name: "Name.", script: " Script. " } }, "Message.", "Script."],
  [{ fieldErrors: { script: " ", zeta: "Z.", alpha: 1, beta: "B." } }, "Message.", "B."],
  [{ fieldErrors: ["Listed."] }, "No way to 10.0.0.5:8443", "No way to [TARN server address]"],
  [null, "", "Fallback."],
])("a refusal with %j and the message %j is shown as %j", async (json, message, shown) => {
  const failure = await clientAnswering(400, json, { message })
    .deleteEvent("id")
    .catch((error) => error);
  expect(apiFailureText(failure, "Fallback.")).toBe(shown);
});

test("the transfer pages ignore field errors, and prefer the body's code", () => {
  const result = answer(
    410,
    { fieldErrors: { name: "Name." }, message: "Gone.", code: " preview_expired " },
    { code: "x" },
  );
  expect([transferFailureText(result, "Fallback."), transferErrorCode(result)]).toEqual(["Gone.", "preview_expired"]);
});

test("lists that are absent or malformed are empty, but only a 404 excuses a failure", async () => {
  expect(await clientAnswering(200, null).listEvents()).toEqual([]);
  expect(
    await clientAnswering(200, { catalog: [{ key: "a", tokens: null }], functions: 5 }).loadCatalog(),
  ).toMatchObject({
    catalog: [{ key: "a", displayName: "", tokens: [], templates: [] }],
    functions: [],
  });
  expect(await clientAnswering(404, null).listGlobals()).toEqual([]);
  await expect(clientAnswering(500, null, { message: "Broken." }).listGlobals()).rejects.toThrow("Broken.");
});

test("a success without content counts as one, a page that is not JSON does not", async () => {
  const deleteAnsweredBy = (bodyText: string) =>
    eventsClient(async () => ({ ...answer(200, null), response: { status: 200, bodyText, json: null } })).deleteEvent(
      "id",
    );
  for (const bodyText of ["", "null\n"]) await expect(deleteAnsweredBy(bodyText)).resolves.toBeUndefined();
  await expect(deleteAnsweredBy("<html>")).rejects.toThrow("Failed to delete event.");
});

test("a name is one segment of its path, or is refused", async () => {
  const paths: string[] = [];
  const client = eventsClient(async (_method, path) => {
    paths.push(path);
    return answer(200, null);
  });
  await client.unsetGlobal("../a b?#");
  for (const name of ["", ".", ".."])
    await expect(client.deleteFunction(name)).rejects.toThrow("not a usable identifier");
  expect(paths).toEqual(["/api/events/globals/..%2Fa%20b%3F%23"]);
});

test("without a session nothing is sent", async () => {
  expect((await apiRequest("GET", "/api/events")).error?.message).toBe("No authenticated session is available.");
});
