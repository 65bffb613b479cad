import { expect, type Locator, type Page } from "@playwright/test";

/** How far a scrolling box is from its end, in pixels. */
export const distanceFromEnd = (box: Locator) =>
  box.evaluate(({ scrollHeight, scrollTop, clientHeight }) => Math.round(scrollHeight - scrollTop - clientHeight));

export const expectAtEnd = (box: Locator) => expect.poll(() => distanceFromEnd(box)).toBeLessThan(3);

/**
 * Scrolls a list drawn in parts by the wheel, as a reader does, until its next part is drawn, and says which rows were
 * the first in sight just before and once that part was in: the place of the row being read.
 */
export async function wheelToNextPart(page: Page, box: Locator) {
  const rows = box.getByRole("listitem");
  const drawn = await rows.count();
  const firstInSight = () =>
    box.evaluate(async (element) => {
      // The next part is laid out, and the place restored, by the frame after the one that drew it.
      await new Promise((settled) => requestAnimationFrame(() => requestAnimationFrame(settled)));
      const top = element.getBoundingClientRect().top;
      return [...element.querySelectorAll("li")].findIndex((row) => row.getBoundingClientRect().bottom > top + 1);
    });
  await box.hover();
  let before = await firstInSight();
  for (let step = 0; (await rows.count()) === drawn; step++) {
    expect(step, "the next part was drawn within 100 steps of the wheel").toBeLessThan(100);
    before = await firstInSight();
    const scrolled = await box.evaluate(({ scrollTop }) => scrollTop);
    await page.mouse.wheel(0, 200);
    await expect.poll(() => box.evaluate(({ scrollTop }) => scrollTop)).toBeGreaterThan(scrolled);
  }
  return { before, after: await firstInSight(), drawn: await rows.count() };
}

/** The line near the top of a box: the one that the reader is looking at. */
export const lineInSight = (box: Locator) =>
  box.evaluate((element) => {
    const { left, top } = element.getBoundingClientRect();
    const caret = document.caretPositionFromPoint(left + 30, top + 50);
    const block = caret?.offsetNode.parentElement?.closest("pre > span")?.textContent ?? "";
    const start = block.lastIndexOf("\n", caret?.offset) + 1;
    return block.slice(start, block.indexOf("\n", start));
  });

/** Bytes on the page's script heap that are still reachable. */
export async function heapInUse(page: Page) {
  const session = await page.context().newCDPSession(page);
  await session.send("HeapProfiler.collectGarbage");
  const { usedSize } = await session.send("Runtime.getHeapUsage");
  await session.detach();
  return usedSize;
}
