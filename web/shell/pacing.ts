// Without a graphics card, a frame that redraws a box full of text can take longer than a frame lasts. The web view
// hands the page one key at a time, between frames, so a page that draws such frames back to back falls seconds behind
// the typist. What is drawn for live events therefore takes its turn.

/** After drawing, the page rests for a multiple of the time that it took. Cheap drawing thus goes on in every frame. */
const rests = {
  usual: { factor: 3, longestMs: 500 },
  whileTyping: { factor: 10, longestMs: 2000 },
};
/** Typing counts as going on for this long after a key. */
const typingMs = 250;
/** A key that takes longer than this to paint has used up the gap before the next one. */
const quickKeyMs = 20;

const waiting = new Set<() => void>();
let isDrawing = false;
let lastDrawing = { endedAt: 0, tookMs: 0 };
let typingEndsAt = 0;
let timer: ReturnType<typeof setTimeout> | undefined;

const restEndsAt = ({ factor, longestMs }: typeof rests.usual) =>
  lastDrawing.endedAt + Math.min(longestMs, lastDrawing.tookMs * factor);

function draw() {
  if (isDrawing || waiting.size === 0) return;
  isDrawing = true;
  requestAnimationFrame(() => {
    const startedAt = performance.now();
    // A timer set from a frame's callback runs when that frame has been painted.
    setTimeout(() => {
      const endedAt = performance.now();
      lastDrawing = { endedAt, tookMs: endedAt - startedAt };
      isDrawing = false;
      drawWhenFree();
    });
    const renders = [...waiting];
    waiting.clear();
    for (const render of renders) render();
  });
}

function drawWhenFree() {
  clearTimeout(timer);
  const delay = Math.max(restEndsAt(rests.usual), typingEndsAt) - performance.now();
  if (delay > 0) timer = setTimeout(drawWhenFree, delay);
  else draw();
}

/** While someone types, the best moment to draw is just after a key has been painted: the next is furthest away. */
export function noteKeyPress() {
  const pressedAt = performance.now();
  typingEndsAt = pressedAt + typingMs;
  const onPainted = () => {
    const now = performance.now();
    const isOverdue = now >= lastDrawing.endedAt + rests.whileTyping.longestMs;
    if (isOverdue || (now - pressedAt <= quickKeyMs && now >= restEndsAt(rests.whileTyping))) draw();
  };
  requestAnimationFrame(() => setTimeout(onPainted));
}

/** Runs `render` once, in a frame: the next one, unless that would keep a key waiting or the page without a rest. */
export function requestPacedFrame(render: () => void) {
  if (waiting.has(render)) return;
  waiting.add(render);
  drawWhenFree();
}
