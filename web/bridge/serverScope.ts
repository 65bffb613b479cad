export function createAnswerScope() {
  let current = 0;
  return {
    /** Abandons everything that is still waiting for an answer through `within`. */
    leave() {
      current += 1;
    },

    /**
     * Settles as `answer` does, unless the scope is left first: then it never settles. The code that awaits it is
     * abandoned where it stands, so neither a success path nor a `catch` can write into what came after.
     */
    within<Answer>(answer: Promise<Answer>): Promise<Answer> {
      const scope = current;
      return new Promise((resolve, reject) => {
        answer.then(
          (value) => scope === current && resolve(value),
          (failure) => scope === current && reject(failure),
        );
      });
    },
  };
}

/** Keeps one server's answers from landing under another's name. */
export const { leave: leaveServerScope, within: withinServerScope } = createAnswerScope();
