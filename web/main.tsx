import { createRoot } from "react-dom/client";
import { invoke } from "./bridge/host";

const root = document.getElementById("root");
if (root) createRoot(root).render(<h1>{await invoke<string>("plugin:app|name")}</h1>);
