// First, so that the features' style sheets come after the base rules.
import "./styles/index.css";

import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { AppShell } from "./app/AppShell";
import { startApp } from "./app/startup";
import { wireFeatures } from "./app/wiring";

const root = document.getElementById("root");
if (!root) throw new Error("The page has no root element.");

wireFeatures();
void startApp();

createRoot(root).render(
  <StrictMode>
    <AppShell />
  </StrictMode>,
);
