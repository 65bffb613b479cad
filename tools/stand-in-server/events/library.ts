import type { ReusableFunction, ReusableFunctionInput, SharedGlobal } from "../../../web/events/api/records";
import type { Hub } from "../core/hub";
import { ApiError, findById } from "../core/router";
import { builtInFunctions } from "./built-ins";
import { refuseField, requireRevision } from "./refusals";
import { validateScript } from "./validate";

export type StoredFunction = ReusableFunctionInput & { id: string; revision: number };

/** What all scripts share: the reusable functions and the persisted globals. */
export class ScriptLibrary {
  functions: StoredFunction[] = [];
  globals: SharedGlobal[] = [];

  constructor(
    private readonly hub: Hub,
    private readonly eventScripts: () => string[],
  ) {
    const { router } = hub;
    router.add("GET /api/events/functions", "events.view", () => ({
      functions: this.functions.map((stored) => this.describe(stored)),
    }));
    router.add<ReusableFunctionInput>("POST /api/events/functions/validate", "events.manage", ({ body }) => ({
      function: this.describe({ ...body, id: "", revision: 0 }),
    }));
    router.add<ReusableFunctionInput>("POST /api/events/functions", "events.manage", ({ body }) => {
      this.checkName(body.name);
      return { function: this.describe(this.addFunction(body)) };
    });
    router.add<ReusableFunctionInput & { baseRevision: number }>(
      "PUT /api/events/functions/:id",
      "events.manage",
      ({ id, body: { baseRevision, ...input } }) => {
        const stored = findById(this.functions, id, "function_not_found");
        requireRevision(stored, baseRevision, "custom function");
        this.checkName(input.name, stored);
        return { function: this.describe(Object.assign(stored, input, { revision: stored.revision + 1 })) };
      },
    );
    router.add("DELETE /api/events/functions/:id", "events.manage", ({ id }) => {
      this.functions.splice(this.functions.indexOf(findById(this.functions, id, "function_not_found")), 1);
    });
    router.add("GET /api/events/globals", "events.view", () => ({ globals: this.globals }));
    router.add("DELETE /api/events/globals/:name", "events.manage", ({ id }) => {
      if (!this.globals.some(({ name }) => name === id)) throw new ApiError(404, "global_not_found", "no such global");
      this.globals = this.globals.filter(({ name }) => name !== id);
    });
  }

  /** The names that a script may call. */
  get functionNames(): string[] {
    return [...builtInFunctions, ...this.functions.filter(({ enabled }) => enabled)].map(({ name }) => name);
  }

  addFunction(input: Partial<ReusableFunctionInput> & { name: string; script: string }): StoredFunction {
    const id = this.hub.newId("function");
    const stored = { id, revision: 1, enabled: true, description: "", scriptVersion: "KV.v1", ...input };
    this.functions.push(stored);
    return stored;
  }

  private checkName(name: string, owner?: StoredFunction): void {
    if (!/^[a-z][a-z0-9_]*$/.test(name)) refuseField("name", "Function names must start with a lowercase letter.");
    if (this.functions.some((other) => other !== owner && other.name === name)) {
      refuseField("name", "Another custom function has this name.");
    }
  }

  private describe(stored: StoredFunction): ReusableFunction {
    const callers = (scripts: string[]) => scripts.filter((script) => script.includes(`${stored.name}(`)).length;
    const others = this.functions.filter(({ id }) => id !== stored.id);
    return {
      ...stored,
      signature: /^\s*function\s+(.*\))/im.exec(stored.script)?.[1] ?? `${stored.name}()`,
      status: stored.script.includes("$") ? "context-dependent" : "ready",
      maySuspend: stored.script.includes("wait("),
      whereUsedEventCount: callers(this.eventScripts()),
      whereUsedFunctionCount: callers(others.map(({ script }) => script)),
      validation: validateScript(stored.script, { tokens: null, functionNames: this.functionNames }),
    };
  }
}
