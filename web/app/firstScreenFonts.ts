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

export async function askForFirstScreenFonts() {
  const styleSheet = document.querySelector<HTMLLinkElement>('link[rel="stylesheet"]');
  // A sheet that failed to load holds up nothing: the page is then drawn in the fallback fonts.
  if (styleSheet && !styleSheet.sheet)
    await new Promise((settled) => {
      styleSheet.addEventListener("load", settled, { once: true });
      styleSheet.addEventListener("error", settled, { once: true });
    });
  // A face that cannot be read is drawn in the fallback font, as the style sheet has it.
  for (const face of firstScreenFaces) document.fonts.load(face).catch(() => {});
}
