import { expect, test } from "vitest";
import { applyInOrder } from "./serverEvents";

/** Code that comes in when the test says, and a sign-in that the test sets. */
function arrangement() {
  const applied: unknown[] = [];
  let code: "code" | undefined;
  let arrive = () => {};
  const state = { signIn: 1 as number | null, loads: 0 };
  const apply = applyInOrder({
    load: () => {
      state.loads++;
      return new Promise<"code">((resolve) => {
        arrive = () => {
          code = "code";
          resolve("code");
        };
      });
    },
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
  expect(state.loads).toBe(1);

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
