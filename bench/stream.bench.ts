import { deepStrictEqual } from "node:assert";
import { once } from "node:events";
import { WebSocket } from "ws";
import { textFrame } from "../tests/support/frames";
import { Headless } from "../tests/support/headless";
import { type StandIn, startStandIn } from "../tools/stand-in-server";
import { type Benchmark, interleavedMedians, millisecondsOf } from "./runner";

const events = Array.from({ length: 100_000 }, (_, index) => ({
  type: "console.output",
  timestamp: new Date(Date.UTC(2026, 0, 1) + index).toISOString(),
  payload: { sequence: index, source: "stdout", text: `[LOG] Wanderer ${index} joined the server at the plateau.` },
}));

const appEvents = events.map((payload) => ({ event: "tarn-server-event", payload }));

/** Framed beforehand, so that the server is not what limits either rate. */
const frames = Buffer.concat(events.map((event) => textFrame(JSON.stringify(event))));

/** Floods the newest connection. `listen` hands over the text of each event that comes out at the other end. */
async function eventsPerSecond(server: StandIn, listen: (forward: (text: string) => void) => void, expected: unknown) {
  const forwarded: string[] = [];
  const milliseconds = await millisecondsOf(
    () =>
      new Promise<void>((resolve) => {
        listen((text) => forwarded.push(text) === events.length && resolve());
        server.listener.connections.at(-1)?.write(frames);
      }),
  );
  deepStrictEqual(JSON.parse(`[${forwarded}]`), expected);
  return (events.length * 1000) / milliseconds;
}

async function throughClient(server: StandIn) {
  const client = new Headless();
  try {
    await client.commands.start_event_stream(server.profile, server.accessToken());
    await client.waitForEvent<{ state: string }>("tarn-server-event-stream-status", (s) => s.state === "connected");
    return await eventsPerSecond(server, (forward) => client.divertEvents(forward), appEvents);
  } finally {
    await client.stop();
  }
}

async function throughNode(server: StandIn) {
  server.stream.tickets.set("bench", Number.POSITIVE_INFINITY);
  const socket = new WebSocket(`${server.baseUrl}/ws/events?ticket=bench`, { rejectUnauthorized: false });
  try {
    await once(socket, "open");
    return await eventsPerSecond(
      server,
      (forward) => socket.on("message", (data) => forward(JSON.stringify(JSON.parse(data.toString())))),
      events,
    );
  } finally {
    socket.terminate();
  }
}

const benchmark: Benchmark = async () => {
  const server = await startStandIn();
  try {
    const { own, node } = await interleavedMedians(
      { own: () => throughClient(server), node: () => throughNode(server) },
      { rounds: 7 },
    );
    return [
      {
        what: "live stream, 100,000 events",
        against: "Node ws, parsing and rewriting",
        unit: "events/s",
        measured: own,
        baseline: node,
        limit: { atLeast: 0.8 },
      },
    ];
  } finally {
    await server.close();
  }
};

export default benchmark;
