import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdir, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { type StandIn, startStandIn, worlds } from "./index";
import { liveAMoment } from "./worlds/demo-life";

const usage = `Usage: npm run stand-in -- [options] [-- program [arguments]]

Starts a stand-in TARN server on loopback. With a program, runs it and ends when it does.

  --world NAME            ${Object.keys(worlds).join(", ")} (default: demo)
  --port NUMBER           0 takes any free port (default: 17443)
  --profile-folder PATH   writes a profiles.json there, with a selected profile that trusts this server
  --token-lifetime SECS   how long an access token is accepted (default: 900)`;

const stepMs = 1000;
const momentMs = 2500;

const isWorld = (name: string): name is keyof typeof worlds => Object.hasOwn(worlds, name);

async function writeProfile(server: StandIn, folder: string): Promise<void> {
  const profile = { ...server.profile, label: "Demo server" };
  const store = JSON.stringify({ profiles: [profile], lastSelectedProfileId: profile.id }, null, 2);
  await mkdir(folder, { recursive: true });
  // "wx": somebody's real profiles are never replaced.
  await writeFile(join(folder, "profiles.json"), store, { flag: "wx", mode: 0o600 });
}

function signIn(server: StandIn): string {
  const credentials = server.sessions.needsOwner
    ? `  Bootstrap token  ${server.sessions.setupToken}`
    : `  Username  ${server.owner.username}\n  Password  ${server.owner.password}`;
  return `The stand-in server is listening on ${server.baseUrl}\n\n${credentials}\n`;
}

async function main(): Promise<void> {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: {
      world: { type: "string", default: "demo" },
      port: { type: "string", default: "17443" },
      "profile-folder": { type: "string" },
      "token-lifetime": { type: "string", default: "900" },
      help: { type: "boolean" },
    },
  });
  if (values.help) return console.log(usage);
  if (!isWorld(values.world)) throw new Error(usage);

  const accessTokenLifetimeMs = Number(values["token-lifetime"]) * 1000;
  if (!(accessTokenLifetimeMs > 0)) throw new Error(usage);
  const server = await startStandIn({
    world: values.world,
    port: Number(values.port),
    pace: stepMs,
    accessTokenLifetimeMs,
  });
  server.stream.greeting = { type: "stream.opened" };
  if (values["profile-folder"]) await writeProfile(server, values["profile-folder"]);
  if (values.world === "demo") setInterval(() => liveAMoment(server), momentMs);
  console.log(signIn(server));

  const [program, ...programArguments] = positionals;
  if (!program) return;
  const child = spawn(program, programArguments, { stdio: "inherit" });
  for (const signal of ["SIGINT", "SIGTERM"] as const) process.on(signal, () => child.kill(signal));
  const [code] = await once(child, "exit");
  process.exit(code ?? 1);
}

main().catch((error: NodeJS.ErrnoException) => {
  const taken = error.code === "EADDRINUSE";
  console.error(taken ? "The stand-in server's port is taken. Is another demo still running?" : error.message);
  process.exit(1);
});
