import type { ReadinessSnapshot } from "../records";

const stages = {
  install: ["needs_install", "install_server", "Install the server files"],
  firstStart: ["needs_first_start", "start_server", "Start the server for the first time"],
  start: ["needs_restart_or_start", "start_server", "Start the server"],
  restart: ["needs_restart_or_start", "restart_to_apply_changes", "Restart to apply the saved changes"],
  none: ["ready", "none", "Nothing to do"],
} as const;

/** The readiness of a server whose owner should take this step next. */
export function readinessAt(nextStep: keyof typeof stages): ReadinessSnapshot {
  const [overall, kind, title] = stages[nextStep];
  const status = nextStep === "install" ? "missing" : "ok";
  return {
    overall,
    checks: [{ key: "server_files", status, summary: "Game server files", detail: null }],
    nextAction: { kind, title, description: `${title}.`, primaryActionLabel: null },
  };
}
