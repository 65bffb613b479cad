/**
 * A font is asked for only once a layout has found text in it, and then takes long to arrive and to be read: the first
 * screen would be drawn in the fallback fonts and then again. Its faces are asked for as soon as the style sheet that
 * declares them has arrived, while the rest of the page's script is still on its way.
 */
const firstScreenFaces = [
  "400 1em Inter",
  "500 1em Inter",
  "600 1em Inter",
  "600 1em 'Plus Jakarta Sans'",
  "700 1em 'Plus Jakarta Sans'",
  "400 1em 'JetBrains Mono'",
];

/** The sheet comes with the entry script, within some 10 ms. */
const styleSheetPatienceMilliseconds = 200;

export async function askForFirstScreenFonts() {
  const styleSheet = document.querySelector<HTMLLinkElement>('link[rel="stylesheet"]');
  // A sheet that failed before this ran has no event left to send, so the wait has a bound: the page is then drawn in
  // the fallback fonts, a little later.
  if (styleSheet && !styleSheet.sheet)
    await new Promise((settled) => {
      styleSheet.addEventListener("load", settled, { once: true });
      styleSheet.addEventListener("error", settled, { once: true });
      setTimeout(settled, styleSheetPatienceMilliseconds);
    });
  // A face that cannot be read is drawn in the fallback font, as the style sheet has it.
  for (const face of firstScreenFaces) document.fonts.load(face).catch(() => {});
}
