// Frames written straight to a stream's connection, past the server's own queue: the server then goes exactly as fast
// as the client reads.

import type { Socket } from "node:net";
import type { StandIn } from "../../tools/stand-in-server";

/** A WebSocket text frame as a server sends it. */
export function textFrame(text: string): Buffer {
  const payload = Buffer.from(text);
  const { length } = payload;
  if (length < 126) return Buffer.concat([Buffer.from([0x81, length]), payload]);
  if (length < 0x10000) return Buffer.concat([Buffer.from([0x81, 126, length >> 8, length & 0xff]), payload]);
  const head = Buffer.alloc(10);
  head.writeUInt8(0x81, 0);
  head.writeUInt8(127, 1);
  head.writeBigUInt64BE(BigInt(length), 2);
  return Buffer.concat([head, payload]);
}

/** The connection of the newest live stream. */
export function streamConnection(server: StandIn): Socket {
  const port = server.traffic.requestsTo("GET /ws/events").at(-1)?.connection;
  const connection = server.listener.connections.find((socket) => socket.remotePort === port);
  if (!connection) throw new Error("No live stream is connected.");
  return connection;
}

/** Writes each frame once the connection has room for it. Resolves when the last has been handed to the system. */
export async function pour(connection: Socket, frames: Iterable<Buffer>) {
  const room = () =>
    new Promise<void>((resolve) => {
      const go = () => {
        connection.off("drain", go).off("close", go);
        resolve();
      };
      connection.on("drain", go).on("close", go);
    });
  for (const frame of frames) {
    if (connection.write(frame)) continue;
    await room();
    if (connection.destroyed) throw new Error("The client closed the live stream.");
  }
  await new Promise((written) => connection.write("", written));
}
