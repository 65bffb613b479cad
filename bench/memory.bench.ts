import { saveSignIn } from "../tests/support/desktop/sign-in";
import { builtProgram } from "../tests/support/programs";
import { Desktop } from "../tests/support/window";
import { startStandIn } from "../tools/stand-in-server";
import { type Benchmark, interleavedMedians, processTree, pssMegabytes } from "./runner";
import { screenAtRest } from "./support/screen";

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
    await saveSignIn(desktop, server);
    const { measured, baseline } = await interleavedMedians(
      {
        measured: () => memoryAtRest(desktop, "tarn-client", server.stream.nextSocket()),
        baseline: () => memoryAtRest(desktop, "tarn-blank-window"),
      },
      { rounds: 3 },
    );
    const what = "memory of the process tree on the dashboard";
    return [{ what, against: "a blank page", unit: "MB", measured, baseline, limit: { atMost: 1.2 } }];
  } finally {
    await desktop.stop();
    await server.close();
  }
};

export default benchmark;
