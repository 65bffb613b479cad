import "./reactAttributes";
import { options } from "preact";
import { StrictMode } from "react";
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import { AppShell } from "./AppShell";
import type { LocalData } from "./localData";
import { askForServerFeaturesAfterFirstFrame } from "./serverFeatureLoading";
import { startApp } from "./startup";
import { wireFeatures } from "./wiring";

/**
 * The loading page is for a start that is actually slow. Drawn every time, it would hold up the local data, whose
 * answers wait behind its render, and cost a style and layout pass just before the first screen's.
 */
const slowStartMilliseconds = 250;

/**
 * A render's effects run in a task of their own right after it, as React runs them, and not after the next frame, as
 * Preact would: the loads that a page starts by itself are then asked for before the frame that shows its loading
 * state, and a window that draws no frame, being hidden, does not hold them.
 */
const effectsTask = new MessageChannel();
const afterThisTask = (flush: () => void) => {
  effectsTask.port1.onmessage = flush;
  effectsTask.port2.postMessage(undefined);
};

export function boot(localData: LocalData) {
  options.requestAnimationFrame = afterThisTask;
  const root = document.getElementById("root");
  if (!root) throw new Error("The page has no root element.");

  wireFeatures();
  const started = startApp(localData);
  void Promise.race([started, new Promise((resolve) => setTimeout(resolve, slowStartMilliseconds))]).then(() => {
    const reactRoot = createRoot(root);
    flushSync(() =>
      reactRoot.render(
        <StrictMode>
          <AppShell />
        </StrictMode>,
      ),
    );
    askForServerFeaturesAfterFirstFrame();
  });
}
