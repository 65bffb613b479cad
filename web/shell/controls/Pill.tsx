import type { ReactNode } from "react";
import { statusPillClass, type Tone } from "../tones";
import "./pill.css";

export function Pill({ tone = "neutral", children }: { tone?: Tone | "neutral"; children: ReactNode }) {
  return <span className={`status-pill ${statusPillClass(tone)}`}>{children}</span>;
}
