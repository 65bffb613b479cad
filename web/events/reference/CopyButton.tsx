import { Copy } from "lucide-react";
import { useEffect, useState } from "react";
import { IconButton } from "../../shell";
import { t } from "../texts";

const copiedLifetimeMs = 1500;

export function CopyButton({ text, label }: { text: string; label: string }) {
  // An object, so that a second copy is a change too and starts the timer again.
  const [attempt, setAttempt] = useState<{ outcome: "copied" | "copyFailed" } | null>(null);
  const available = typeof navigator.clipboard?.writeText === "function";
  const copied = attempt?.outcome === "copied";

  useEffect(() => {
    if (attempt?.outcome !== "copied") return;
    const timer = setTimeout(() => setAttempt(null), copiedLifetimeMs);
    return () => clearTimeout(timer);
  }, [attempt]);

  const copy = () =>
    navigator.clipboard.writeText(text).then(
      () => setAttempt({ outcome: "copied" }),
      () => setAttempt({ outcome: "copyFailed" }),
    );

  return (
    <IconButton
      variant={copied ? "primary" : "ghost"}
      size="small"
      className="events-round-button"
      icon={Copy}
      label={t(available ? `copy.${attempt?.outcome ?? "copy"}` : "copy.clipboardUnavailable")}
      aria-label={label}
      disabled={!available}
      onClick={copy}
    />
  );
}
