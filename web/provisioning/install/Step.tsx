import type { ReactNode } from "react";
import { Card } from "../../shell";

export function Step({ title, text, children }: { title: string; text: string; children: ReactNode }) {
  return (
    <Card className="install-step">
      <div>
        <h3>{title}</h3>
        <p className="muted small">{text}</p>
      </div>
      {children}
    </Card>
  );
}
