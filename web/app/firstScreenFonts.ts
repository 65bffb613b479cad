/**
 * A font is asked for only once a layout has found text in it, and then takes long to arrive and to be read: the first
 * screen would be drawn in the fallback fonts and then again. Its faces are asked for here, before the rest of the
 * page's script is evaluated.
 */
const firstScreenFaces = [
  "400 1em Inter",
  "500 1em Inter",
  "600 1em Inter",
  "600 1em 'Plus Jakarta Sans'",
  "700 1em 'Plus Jakarta Sans'",
  "400 1em 'JetBrains Mono'",
];

// A face that cannot be read is drawn in the fallback font, as the style sheet has it.
for (const face of firstScreenFaces) document.fonts.load(face).catch(() => {});
