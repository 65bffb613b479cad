import { closeSync, openSync, readSync } from "node:fs";
import { setTimeout } from "node:timers/promises";
import { builtProgram } from "../../tests/support/programs";
import { until } from "../../tests/support/until";
import { type Desktop, NativeWindow } from "../../tests/support/window";

interface Area {
  left: number;
  top: number;
  width: number;
  height: number;
}

/** Reading every row would take processor time from the program that is being timed. */
const rowStep = 8;

/** The positions of the bright pixels in an area of the screen. On a dark page those are its texts and controls. */
function brightPixels(desktop: Desktop, area: Area) {
  const file = openSync(desktop.framebuffer, "r");
  const header = Buffer.alloc(100);
  readSync(file, header);
  const [start, bytesPerRow] = [header.readUInt32BE(0) + header.readUInt32BE(76) * 12, header.readUInt32BE(48)];

  const bright: number[] = [];
  const row = Buffer.alloc(area.width * 4);
  for (let y = 0; y < area.height; y += rowStep) {
    readSync(file, row, { position: start + (area.top + y) * bytesPerRow + area.left * 4 });
    for (let x = 0; x < area.width; x++) if ((row[x * 4] ?? 0) > 160) bright.push(y * area.width + x);
  }
  closeSync(file);
  return bright;
}

/** Most of them, not all: a text cursor blinks, a clock ticks, and the nudge shifts some edges by a pixel. */
const shows = (desktop: Desktop, area: Area, bright: Set<number>) =>
  brightPixels(desktop, area).filter((pixel) => bright.has(pixel)).length > bright.size * 0.9;

/** Waits until the desktop's window shows something and has stopped changing. */
export async function screenAtRest(desktop: Desktop) {
  const frame = await until("the window", async () => (await NativeWindow.all(desktop))[0]);
  const info = await desktop.run("xwininfo", "-id", frame.id);
  const figure = (label: string) => Number(new RegExp(`${label}: +(\\d+)`).exec(info)?.[1]);
  const area = { left: figure("Absolute upper-left X"), top: figure("Absolute upper-left Y"), ...(await frame.size()) };

  const bright = await until("the screen to come to rest", async () => {
    const before = new Set(brightPixels(desktop, area));
    await setTimeout(2000);
    return (
      before.size > 0 &&
      shows(desktop, area, before) &&
      brightPixels(desktop, area).length < before.size * 1.1 &&
      before
    );
  });
  return { frame, area, bright };
}

/**
 * Starts a program once to learn the screen at which it comes to rest. Returns a sampler of the milliseconds from its
 * start until that screen is on the display. All of it is seen from outside, so the program needs no hook.
 */
export async function firstPaintSampler(desktop: Desktop, program: string) {
  const learning = desktop.launch(builtProgram(program));
  const { frame, area, bright } = await screenAtRest(desktop);
  await learning.stop();
  await frame.closed();

  return async () => {
    await until("an empty screen", () => brightPixels(desktop, area).length === 0);
    const start = performance.now();
    const running = desktop.launch(builtProgram(program));
    await until("the first screen", () => running.assertRunning() ?? shows(desktop, area, bright));
    const elapsed = performance.now() - start;
    await running.stop();
    return elapsed;
  };
}
