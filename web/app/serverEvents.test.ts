import { expect, test } from "vitest";
import { applyInOrder } from "./serverEvents";

/** Code that comes in when the test says, and a sign-in that the test sets. */
function arrangement() {
  const applied: unknown[] = [];
  let code: "code" | undefined;
  let arrive = () => {};
  const arrival = new Promise<"code">((resolve) => {
    arrive = () => {
      code = "code";
      resolve("code");
    };
  });
  const state = { signIn: 1 as number | null, asks: 0 };
  const apply = applyInOrder({
    ask: () => state.asks++,
    arrival,
    loaded: () => code,
    apply: (_, event) => applied.push(event),
    signIn: () => state.signIn,
  });
  return { apply, applied, state, arrive: () => arrive() };
}

const settled = () => new Promise((resolve) => setTimeout(resolve));

test("events that come before the code wait for it, and all are applied in the order in which they came", async () => {
  const { apply, applied, state, arrive } = arrangement();
  apply("first");
  apply("second");
  await settled();
  expect(applied).toEqual([]);
  // Each asks, since the attempt that an earlier one made may have failed.
  expect(state.asks).toBe(2);

  arrive();
  // One that comes while the waiting ones are still on their way goes after them.
  apply("third");
  await settled();
  apply("fourth");
  expect(applied).toEqual(["first", "second", "third", "fourth"]);
});

test("an event is applied only while its sign-in lasts, and none comes without one", async () => {
  const { apply, applied, state, arrive } = arrangement();
  state.signIn = null;
  apply("signed out");
  state.signIn = 1;
  apply("of the first sign-in");
  state.signIn = 2;
  apply("of the second sign-in");
  arrive();
  await settled();
  state.signIn = null;
  apply("signed out, with the code in");
  expect(applied).toEqual(["of the second sign-in"]);
});
