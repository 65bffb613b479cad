let currentScope = 0;

/** Abandons everything that is still waiting for an answer through `withinServerScope`. */
export function leaveServerScope() {
  currentScope += 1;
}

/**
 * Settles as `answer` does, unless the server scope is left first: then it never settles. The code that awaits it is
 * abandoned where it stands, so neither a success path nor a `catch` can put one server's data under another's name.
 */
export function withinServerScope<Answer>(answer: Promise<Answer>): Promise<Answer> {
  const scope = currentScope;
  return new Promise((resolve, reject) => {
    answer.then(
      (value) => scope === currentScope && resolve(value),
      (failure) => scope === currentScope && reject(failure),
    );
  });
}
