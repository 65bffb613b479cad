// First, so that the features' style sheets come after the base rules.
import "./styles/index.css";
import "./app/firstScreenFonts";

import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { AppShell } from "./app/AppShell";
import { startApp } from "./app/startup";
import { wireFeatures } from "./app/wiring";

const root = document.getElementById("root");
if (!root) throw new Error("The page has no root element.");

wireFeatures();
const started = startApp();

/**
 * The loading page is for a start that is actually slow. Drawn every time, it would hold up the local data, whose
 * answers wait behind its render, and cost a style and layout pass just before the first screen's.
 */
const slowStartMilliseconds = 250;

void Promise.race([started, new Promise((resolve) => setTimeout(resolve, slowStartMilliseconds))]).then(() =>
  createRoot(root).render(
    <StrictMode>
      <AppShell />
    </StrictMode>,
  ),
);
