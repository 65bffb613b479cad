import type { Page } from "@playwright/test";

/** Keeps a chunk from the page until `release` is called, as a slow machine would. */
export async function holdChunk(page: Page, name: string) {
  let release = () => {};
  const released = new Promise<void>((resolve) => (release = resolve));
  let asked = () => {};
  const reached = new Promise<void>((resolve) => (asked = resolve));
  await page.route(`**/assets/${name}-*.js`, async (route) => {
    asked();
    await released;
    await route.fallback();
  });
  return { reached, release };
}
