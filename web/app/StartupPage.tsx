import { X } from "lucide-react";
import type { ReactNode } from "react";
import { AppNotice, Button, Panel } from "../shell";
import { closeFromStartup, startApp, useStartup } from "./startup";

function StartupPage(props: { eyebrow: string; title: string; subtitle: string; children?: ReactNode }) {
  return (
    <main className="app-shell">
      <section className="panel-stack startup-panel-stack">
        <Panel level="h2" className="startup-panel" {...props} />
      </section>
    </main>
  );
}

export function StartupLoadingPage() {
  return (
    <StartupPage
      eyebrow="Starting TARN"
      title="Checking the local startup data."
      subtitle="TARN is loading local client settings and preparing startup before server profile recovery begins."
    />
  );
}

export function StartupFailurePage() {
  const { startupError, startupAction } = useStartup();
  const closing = startupAction === "closing";

  return (
    <StartupPage
      eyebrow="Startup blocked"
      title="TARN needs local startup data before it can continue."
      subtitle="TARN could not finish checking the local startup data. Retry the local startup check or close TARN."
    >
      <AppNotice tone="error" message={startupError} />
      <div className="form-actions startup-actions">
        <Button className="primary-button startup-action-button" disabled={closing} onClick={() => startApp()}>
          Retry startup check
        </Button>
        <Button
          variant="danger"
          className="danger-button startup-action-button"
          icon={X}
          accent="danger"
          disabled={closing}
          onClick={closeFromStartup}
        >
          {closing ? "Closing TARN..." : "Close TARN"}
        </Button>
      </div>
    </StartupPage>
  );
}
