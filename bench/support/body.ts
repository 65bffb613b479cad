import type { ServerResponse } from "node:http";
import { Readable } from "node:stream";

/** In slices: one huge write to a TLS socket costs Node more time than the client needs for all of its work. */
export function sendInSlices(body: Buffer, response: ServerResponse) {
  const size = 256 * 1024;
  const slices = Array.from({ length: Math.ceil(body.length / size) }, (_, index) =>
    body.subarray(index * size, (index + 1) * size),
  );
  Readable.from(slices).pipe(response.setHeader("content-length", body.length));
}
