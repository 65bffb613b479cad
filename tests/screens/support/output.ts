import { expect, type Locator, type Page } from "@playwright/test";

/** How far a scrolling box is from its end, in pixels. */
export const distanceFromEnd = (box: Locator) =>
  box.evaluate(({ scrollHeight, scrollTop, clientHeight }) => Math.round(scrollHeight - scrollTop - clientHeight));

export const expectAtEnd = (box: Locator) => expect.poll(() => distanceFromEnd(box)).toBeLessThan(3);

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
