import { randomUUID } from "node:crypto";
import { once } from "node:events";
import { type IncomingMessage, STATUS_CODES } from "node:http";
import type { Duplex } from "node:stream";
import { type WebSocket, WebSocketServer } from "ws";
import { timestamp } from "./clock";
import type { Router } from "./router";
import { requestUrl, type Traffic } from "./traffic";

const ticketLifetimeMs = 30_000;

/** The live event socket and the one-time tickets that open it. */
export class EventStream {
  /** Tickets not yet spent, with their expiry. */
  readonly tickets = new Map<string, number>();
  /** When set, the first message on every new socket. */
  greeting: unknown;
  private readonly server = new WebSocketServer({ noServer: true });

  constructor(
    router: Router,
    private readonly traffic: Traffic,
  ) {
    router.add("POST /api/auth/ws-ticket", "signed-in", () => {
      const ticket = randomUUID();
      this.tickets.set(ticket, Date.now() + ticketLifetimeMs);
      return { ticket, expiresAt: timestamp(ticketLifetimeMs) };
    });
  }

  get sockets(): WebSocket[] {
    return [...this.server.clients].filter((socket) => socket.readyState === socket.OPEN);
  }

  /** Sends any JSON value to every open socket. */
  emit(event: unknown): void {
    const message = JSON.stringify(event);
    for (const socket of this.sockets) socket.send(message);
  }

  /** Forgets every ticket and breaks every socket, as a server that stops does. */
  breakAll(): void {
    this.tickets.clear();
    for (const socket of this.sockets) socket.terminate();
  }

  /** The newest open socket, waiting for one if there is none. */
  async connected(): Promise<WebSocket> {
    return this.sockets.at(-1) ?? this.nextSocket();
  }

  async nextSocket(): Promise<WebSocket> {
    const [socket] = await once(this.server, "connection");
    return socket;
  }

  /**
   * Overrides of "GET /ws/events" apply here: `status` refuses the handshake, `headers` are added to its acceptance,
   * and `hold` and `drop` work as elsewhere.
   */
  async upgrade(message: IncomingMessage, connection: Duplex, head: Buffer): Promise<void> {
    connection.on("error", () => connection.destroy());
    const { override } = this.traffic.receive(message, "");
    if (override?.hold) await override.released;
    if (override?.drop) return void connection.destroy();
    const refusal = override?.status ?? this.refusal(requestUrl(message));
    if (refusal)
      return void connection.end(`HTTP/1.1 ${refusal} ${STATUS_CODES[refusal]}\r\nContent-Length: 0\r\n\r\n`);
    const added = Object.entries(override?.headers ?? {}).map(([name, value]) => `${name}: ${value}`);
    const addHeaders = (headers: string[], request: IncomingMessage) => request === message && headers.push(...added);
    // Without a `verifyClient`, the server writes its answer before `handleUpgrade` returns.
    this.server.on("headers", addHeaders);
    this.server.handleUpgrade(message, connection, head, (socket) => {
      socket.on("error", () => socket.terminate());
      if (this.greeting !== undefined) socket.send(JSON.stringify(this.greeting));
      this.server.emit("connection", socket);
    });
    this.server.off("headers", addHeaders);
  }

  private refusal(url: URL): number | null {
    if (url.pathname !== "/ws/events") return 404;
    const ticket = url.searchParams.get("ticket") ?? "";
    const expiry = this.tickets.get(ticket) ?? 0;
    this.tickets.delete(ticket);
    return expiry > Date.now() ? null : 401;
  }
}
