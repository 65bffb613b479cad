import { once } from "node:events";
import { type AddressInfo, connect, createServer, type Server, type Socket } from "node:net";
import { createServer as createTlsServer } from "node:tls";
import { makeCertificate } from "../../tools/stand-in-server";

/** Answers the first bytes of a connection. A peer without one listens in silence. */
export type Script = (socket: Socket, firstBytes: string) => void;

/** A port on loopback that does whatever a test says, for what no decent server would do. */
export class Peer {
  /** The first bytes of every connection that sent any, decrypted if the peer speaks TLS. */
  readonly openings: string[] = [];
  connections = 0;
  readonly #open = new Set<Socket>();
  readonly #server: Server;
  readonly #certificate = makeCertificate();

  constructor(transport: "tcp" | "tls", script?: Script) {
    const serve = (socket: Socket) => {
      socket.on("error", () => socket.destroy());
      socket.once("data", (bytes: Buffer) => {
        this.openings.push(bytes.toString("latin1"));
        script?.(socket, bytes.toString("latin1"));
      });
    };
    this.#server = transport === "tls" ? createTlsServer(this.#certificate, serve) : createServer(serve);
    this.#server.on("connection", (socket: Socket) => {
      this.connections++;
      this.#open.add(socket);
      socket.on("close", () => this.#open.delete(socket));
    });
  }

  get port() {
    return (this.#server.address() as AddressInfo).port;
  }

  get address() {
    return `127.0.0.1:${this.port}`;
  }

  get profile() {
    const { fingerprint } = this.#certificate;
    return { id: "peer", label: "Peer", baseUrl: `https://${this.address}`, pinnedServerIdentity: fingerprint };
  }

  get openConnections() {
    return this.#open.size;
  }

  async listen() {
    await once(this.#server.listen(0, "127.0.0.1"), "listening");
  }

  async close() {
    for (const socket of this.#open) socket.destroy();
    await new Promise((resolve) => this.#server.close(resolve));
  }
}

/** Makes a TCP peer a proxy. Each tunnel leads to this port on loopback, whatever was asked for. */
export const tunnelTo =
  (port: number): Script =>
  (socket) => {
    const upstream = connect(port, "127.0.0.1");
    upstream.on("error", () => socket.destroy());
    socket.on("close", () => upstream.destroy());
    socket.write("HTTP/1.1 200 Connection established\r\n\r\n");
    socket.pipe(upstream).pipe(socket);
  };
