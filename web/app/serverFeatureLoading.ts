import { useEffect, useState } from "react";

type ServerFeatures = typeof import("./serverFeatures");

let loading: Promise<ServerFeatures> | undefined;
let loaded: ServerFeatures | undefined;
let announceLoaded: (features: ServerFeatures) => void;
/** Resolves once they are in, whichever need asked for them, also after an attempt that failed. */
export const whenServerFeaturesIn = new Promise<ServerFeatures>((resolve) => {
  announceLoaded = resolve;
});

/**
 * The features that work with a server, asked for on the first need, and wired before anything gets them. Whatever a
 * session starts awaits them, so none of it can run before they are in.
 */
export function serverFeatures() {
  loading ??= import("./serverFeatures").then(
    (features) => {
      features.wireServerFeatures();
      loaded = features;
      announceLoaded(features);
      return features;
    },
    (cause: unknown) => {
      // The next need asks again.
      loading = undefined;
      throw cause;
    },
  );
  return loading;
}

export const loadedServerFeatures = () => loaded;

/** A hidden window draws no frame, and gets its features after this wait. */
const hiddenWindowMilliseconds = 500;

/** Asks for them once the first screen is on show: in a task after the next frame. */
export function askForServerFeaturesAfterFirstFrame() {
  const ask = () => void serverFeatures().catch(() => {});
  requestAnimationFrame(() => setTimeout(ask));
  setTimeout(ask, hiddenWindowMilliseconds);
}

/** The features once they are in, without asking for them: until then a render shows nothing of theirs. */
export function useServerFeatures() {
  const [features, setFeatures] = useState(loadedServerFeatures);
  useEffect(() => {
    if (!features) void whenServerFeaturesIn.then(setFeatures);
  }, [features]);
  return features;
}
