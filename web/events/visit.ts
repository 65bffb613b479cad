import { create } from "zustand";
import { createAnswerScope } from "../bridge";

/** For a page that keeps nothing from one visit of its route to the next: neither state nor answers still to come. */
export function createVisit() {
  const answers = createAnswerScope();
  const resets: (() => void)[] = [];
  return {
    createStore<State extends object>(initial: () => State) {
      const store = create<State>(initial);
      resets.push(() => store.setState(initial(), true));
      return store;
    },

    leave() {
      answers.leave();
      for (const reset of resets) reset();
    },

    /** Code that awaits the result is abandoned where it stands when the page is left. */
    within: answers.within,
  };
}
