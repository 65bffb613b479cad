import { onResetServerState } from "./serverState";

/** Remembers what an automatic load last ran for, so that it runs once for each key. A reset forgets the key. */
export function createLoadKey() {
  let held: string | null = null;
  const forget = () => {
    held = null;
  };
  onResetServerState(forget);

  return {
    /** True when the key made of `parts` is not the held one, which it then becomes. */
    claim(...parts: string[]) {
      const key = parts.join("|");
      if (key === held) return false;
      held = key;
      return true;
    },
    forget,
  };
}
