import { once } from "node:events";
import type { IncomingMessage, ServerResponse } from "node:http";
import { createServer, type Server } from "node:https";
import type { AddressInfo, Socket } from "node:net";
import type { Duplex } from "node:stream";
import { makeCertificate } from "./certificate";

export interface Handlers {
  request(request: IncomingMessage, response: ServerResponse): void;
  upgrade(request: IncomingMessage, socket: Duplex, head: Buffer): void;
}

/** The TLS port on loopback, and what can happen to one: a new certificate, an outage. */
export class Listener {
  port: number;
  /** Every connection that finished its handshake, open or not. `bytesRead` counts decrypted bytes. */
  readonly connections: Socket[] = [];
  private certificate = makeCertificate();
  private readonly open = new Set<Duplex>();
  private readonly server: Server;
  private away = false;

  constructor(port: number, handlers: Handlers) {
    this.port = port;
    this.server = createServer({ ...this.certificate, noDelay: true }, handlers.request);
    this.server.keepAliveTimeout = 60_000;
    this.server.on("upgrade", handlers.upgrade);
    this.server.on("secureConnection", (socket) => this.connections.push(socket));
    this.server.on("connection", (socket: Socket) => {
      this.open.add(socket);
      socket.on("close", () => this.open.delete(socket));
      if (this.away) socket.resetAndDestroy();
    });
  }

  get fingerprint(): string {
    return this.certificate.fingerprint;
  }

  get openConnections(): number {
    return this.open.size;
  }

  async listen(): Promise<void> {
    await once(this.server.listen(this.port, "127.0.0.1"), "listening");
    this.port = (this.server.address() as AddressInfo).port;
  }

  /** New connections see a new certificate. Open ones are cut, as by a restart, unless they are kept. */
  changeCertificate({ keepConnections = false } = {}): string {
    this.certificate = makeCertificate();
    this.server.setSecureContext(this.certificate);
    if (!keepConnections) this.dropConnections();
    return this.fingerprint;
  }

  /** Cuts every connection and resets new ones. The port stays ours, so that no other test can take it meanwhile. */
  goAway(): void {
    this.away = true;
    this.dropConnections();
  }

  comeBack(): void {
    this.away = false;
  }

  dropConnections(): void {
    for (const socket of this.open) socket.destroy();
  }

  async close(): Promise<void> {
    const closed = new Promise((resolve) => this.server.close(resolve));
    this.dropConnections();
    await closed;
  }
}
