import { Desktop } from "../tests/support/window";
import { type Benchmark, interleavedMedians } from "./runner";
import { firstPaintSampler } from "./support/screen";

const benchmark: Benchmark = async () => {
  const desktop = await Desktop.start();
  try {
    const { measured, baseline } = await interleavedMedians(
      {
        measured: await firstPaintSampler(desktop, "tarn-client"),
        baseline: await firstPaintSampler(desktop, "tarn-blank-window"),
      },
      { rounds: 11 },
    );
    const what = "start to first painted screen";
    return [{ what, against: "a blank page", unit: "ms", measured, baseline, limit: { atMost: 1.2 } }];
  } finally {
    await desktop.stop();
  }
};

export default benchmark;
