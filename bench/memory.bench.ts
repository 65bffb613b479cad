import { Headless } from "../tests/support/headless";
import { builtProgram } from "../tests/support/programs";
import { Desktop } from "../tests/support/window";
import { type StandIn, startStandIn } from "../tools/stand-in-server";
import { type Benchmark, interleavedMedians, processTree, pssMegabytes } from "./runner";
import { screenAtRest } from "./support/screen";

/** Leaves a saved session behind, with which the product goes to the dashboard by itself. */
async function signIn(desktop: Desktop, { profile, owner }: StandIn) {
  const client = new Headless({ home: desktop.home, env: desktop.keyring?.env });
  await client.commands.save_connection_profile(profile);
  await client.commands.save_last_selected_profile_id(profile.id);
  await client.commands.login_owner(profile, owner.username, owner.password);
  await client.stop();
}

async function memoryAtRest(desktop: Desktop, program: string, ready?: Promise<unknown>) {
  const running = desktop.launch(builtProgram(program));
  await ready;
  const { frame } = await screenAtRest(desktop);
  const megabytes = pssMegabytes(processTree(running.pid));
  await frame.close();
  await running.exited;
  return megabytes;
}

const benchmark: Benchmark = async () => {
  const server = await startStandIn({ world: "demo" });
  const desktop = await Desktop.start({ keyring: true });
  try {
    await signIn(desktop, server);
    const { measured, baseline } = await interleavedMedians(
      {
        measured: () => memoryAtRest(desktop, "tarn-client", server.stream.nextSocket()),
        baseline: () => memoryAtRest(desktop, "tarn-blank-window"),
      },
      { rounds: 3 },
    );
    const what = "memory of the process tree on the dashboard";
    return [{ what, against: "a blank page", unit: "MB", measured, baseline, limit: { atMost: 1.4 } }];
  } finally {
    await desktop.stop();
    await server.close();
  }
};

export default benchmark;
