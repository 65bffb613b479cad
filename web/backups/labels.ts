import type { Tone } from "../shell";

export function backupStatusTone(status: string): Tone {
  if (status === "available" || status === "success") return "success";
  if (status === "reduced" || status === "partial") return "warning";
  return status === "unavailable" || status === "misconfigured" ? "danger" : "info";
}

const units = ["B", "KB", "MB", "GB", "TB"];

export function formatBytes(bytes: number) {
  let value = Math.max(bytes, 0);
  let unit = 0;
  for (; value >= 1024 && unit < units.length - 1; unit++) value /= 1024;
  return `${value.toFixed(value >= 10 || unit === 0 ? 0 : 1)} ${units[unit]}`;
}
