import { EventEmitter, on } from "node:events";
import type { IncomingHttpHeaders, IncomingMessage, OutgoingHttpHeaders, ServerResponse } from "node:http";
import { text } from "node:stream/consumers";
import { matchRoute, type RouteName, type Router } from "./router";

/** A request as it arrived. */
export interface RecordedRequest {
  method: string;
  /** Path and query, still encoded. */
  target: string;
  headers: IncomingHttpHeaders;
  body: string;
  /** The client's port: requests with the same one shared a connection. */
  connection: number;
}

/** "*" is every route but the health probe, which stays honest so that the trust gate lets requests through. */
export type RoutePattern = RouteName | "*";

export interface Behaviour {
  /** With a status or a body the route's own handler does not run, and no token is checked. */
  status?: number;
  /** Text and bytes are sent as they are, anything else as JSON. */
  body?: unknown;
  headers?: OutgoingHttpHeaders;
  /** Makes the answer at once but keeps it back until `release()`. */
  hold?: boolean;
  /** Cuts the connection without running the handler. */
  drop?: boolean;
  /** Takes the answer over, for faults that need the socket. */
  respond?(response: ServerResponse, request: RecordedRequest): void;
  /** Applies to the next matching request only. */
  once?: boolean;
}

export interface Override {
  /** Resolves when the first matching request has arrived. */
  reached: Promise<RecordedRequest>;
  /** Sends the answers held so far and ends the override. */
  release(): void;
}

interface ActiveOverride extends Behaviour {
  pattern: RoutePattern;
  released: Promise<void>;
  onReached(request: RecordedRequest): void;
}

function matches(pattern: RoutePattern, { method, target }: RecordedRequest): boolean {
  const [path = ""] = target.split("?");
  return pattern === "*" ? path !== "/api/health" : matchRoute(pattern, method, path) !== null;
}

function deferred<Value>() {
  let resolve: (value: Value) => void = () => {};
  const promise = new Promise<Value>((settle) => {
    resolve = settle;
  });
  return { promise, resolve };
}

export function requestUrl(request: IncomingMessage): URL {
  return new URL(`https://localhost${request.url}`);
}

/** Stands between the wire and the router: logs each request and applies the overrides that tests have set. */
export class Traffic {
  readonly requests: RecordedRequest[] = [];
  private readonly overrides = new Set<ActiveOverride>();
  private readonly arrivals = new EventEmitter();

  constructor(private readonly router: Router) {}

  /** The newest matching override wins. */
  override(pattern: RoutePattern, behaviour: Behaviour): Override {
    const reached = deferred<RecordedRequest>();
    const released = deferred<void>();
    const active = { ...behaviour, pattern, released: released.promise, onReached: reached.resolve };
    this.overrides.add(active);
    return {
      reached: reached.promise,
      release: () => {
        this.overrides.delete(active);
        released.resolve();
      },
    };
  }

  requestsTo(pattern: RoutePattern): RecordedRequest[] {
    return this.requests.filter((request) => matches(pattern, request));
  }

  /** The next matching request to arrive. Ask before causing it. */
  async nextRequest(pattern: RoutePattern): Promise<RecordedRequest> {
    for await (const [request] of on(this.arrivals, "request")) if (matches(pattern, request)) return request;
    throw new Error("The request log has ended.");
  }

  /** Logs a request and gives the override that applies to it, if any. */
  receive(message: IncomingMessage, body: string): { request: RecordedRequest; override?: ActiveOverride } {
    const { method = "", url: target = "", headers, socket } = message;
    const request = { method, target, headers, body, connection: socket.remotePort ?? 0 };
    this.requests.push(request);
    this.arrivals.emit("request", request);
    const override = [...this.overrides].findLast(({ pattern }) => matches(pattern, request));
    if (override?.once) this.overrides.delete(override);
    override?.onReached(request);
    return { request, override };
  }

  async serve(message: IncomingMessage, response: ServerResponse): Promise<void> {
    const { request, override } = this.receive(message, await text(message));
    if (override?.respond) return override.respond(response, request);
    const replaced = override && (override.drop || override.status !== undefined || override.body !== undefined);
    const { status = 200, body = "" } = replaced
      ? override
      : await this.router.answer(request.method, requestUrl(message), request.headers.authorization, request.body);
    const raw = typeof body === "string" || body instanceof Uint8Array;
    const content = raw ? body : JSON.stringify(body);
    if (override?.hold) await override.released;
    if (override?.drop) return void message.socket.destroy();
    response.statusCode = status;
    response.setHeader("content-type", raw ? "text/plain" : "application/json");
    for (const [name, value = ""] of Object.entries(override?.headers ?? {})) response.setHeader(name, value);
    response.end(content);
  }
}
