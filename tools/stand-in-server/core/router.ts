import type { Permission } from "../accounts/permissions";

/** Thrown by a handler to answer with the server's error body, `{code, message, details?}`. */
export class ApiError extends Error {
  /** Field name to message. Only the Events API sends them. */
  fieldErrors?: Record<string, string>;

  constructor(
    readonly status: number,
    readonly code: string,
    message: string,
    readonly details?: unknown,
  ) {
    super(message);
  }
}

export interface Caller {
  id: string;
  username: string;
  can(permission: Permission): boolean;
}

export interface Call<Body> {
  /** The parsed JSON body, taken on trust: the only peer is the client, whose bodies have tests of their own. */
  body: Body;
  /** The decoded value of the route's `:id` segment. */
  id: string;
  query: URLSearchParams;
  user: Caller;
}

/** "GET /api/backups", "POST /api/players/:id/kick". */
export type RouteName = `${"GET" | "POST" | "PUT" | "PATCH" | "DELETE"} /${string}`;

/** Who may call a route. A list means any one of its permissions. */
export type Access = "public" | "signed-in" | Permission | Permission[];

export interface Answer {
  status: number;
  /** Text and bytes are sent as they are, anything else as JSON. */
  body: unknown;
}

interface Route {
  name: RouteName;
  access: Access;
  handle(call: Call<unknown>): unknown;
}

const nobody: Caller = { id: "", username: "", can: () => false };

/** The route's `:id` segment ("" when it has none), or null when the request is for another route. */
export function matchRoute(name: RouteName, method: string, path: string): string | null {
  const wanted = name.split("/");
  const given = `${method} ${path}`.split("/");
  const fits = wanted.length === given.length && wanted.every((part, at) => part[0] === ":" || part === given[at]);
  return fits ? (given[wanted.findIndex((part) => part[0] === ":")] ?? "") : null;
}

export function requirePermission(user: Caller, ...anyOf: Permission[]): void {
  if (!anyOf.some(user.can)) throw new ApiError(403, "authorization_failed", `missing permission ${anyOf[0]}`);
}

/** The item with this id, or a 404 with the given code. */
export function findById<Item extends { id: string }>(items: Item[], id: string, code: string): Item {
  const item = items.find((candidate) => candidate.id === id);
  if (!item) throw new ApiError(404, code, code.replaceAll("_", " "));
  return item;
}

function parseBody(text: string): unknown {
  try {
    return text ? JSON.parse(text) : {};
  } catch {
    throw new ApiError(400, "invalid_json", "the request body is not valid JSON");
  }
}

export class Router {
  private readonly routes: Route[] = [];

  constructor(private readonly authenticate: (authorization: string | undefined) => Caller) {}

  /** The first route added wins. What the handler returns is the 200 answer; nothing becomes `{ok: true}`. */
  add<Body = unknown>(name: RouteName, access: Access, handle: (call: Call<Body>) => unknown): void {
    this.routes.push({ name, access, handle });
  }

  async answer(method: string, url: URL, authorization: string | undefined, body: string): Promise<Answer> {
    try {
      for (const { name, access, handle } of this.routes) {
        const id = matchRoute(name, method, url.pathname);
        if (id === null) continue;
        const user = access === "public" ? nobody : this.authenticate(authorization);
        if (access !== "public" && access !== "signed-in") requirePermission(user, ...[access].flat());
        const result = await handle({
          body: parseBody(body),
          id: decodeURIComponent(id),
          query: url.searchParams,
          user,
        });
        return { status: 200, body: result ?? { ok: true } };
      }
      return { status: 404, body: "404 page not found" };
    } catch (error) {
      const { status, code, message, details, fieldErrors } =
        error instanceof ApiError ? error : new ApiError(500, "internal_error", String(error));
      return { status, body: { code, message, details, fieldErrors } };
    }
  }
}
