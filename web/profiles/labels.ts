import { humanizeKey } from "../shell";

const labelFrom = (labels: Record<string, string>) => (key: string) =>
  (Object.hasOwn(labels, key) && labels[key]) || humanizeKey(key);

export const authStateLabel = labelFrom({
  owner_bootstrap_required: "Owner setup required",
  login_available: "Ready to sign in",
});

export const trustStateLabel = labelFrom({ trusted: "Trusted", untrusted: "Not trusted", mismatch: "Trust mismatch" });

export const readinessLabel = labelFrom({
  ready: "Ready",
  needs_install: "Needs install",
  needs_repair: "Needs attention",
  needs_restart_or_start: "Needs restart or start",
});
