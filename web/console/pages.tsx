import { Activity, ClipboardList, FileText } from "lucide-react";
import { declarePage, pageChunk } from "../shell";

let openPlayer: (playerId: string) => void = () => {};

/** What opens a player named in an audit entry, which another feature shows. */
export const setAuditPlayerOpener = (open: (playerId: string) => void) => {
  openPlayer = open;
};

export const auditPage = declarePage({
  route: "audit",
  title: "Audit",
  permission: "audit.view",
  entry: { group: "server", label: "Audit", icon: ClipboardList, accent: "warning" },
  chunk: pageChunk(async () => {
    const { AuditPage } = await import("./audit/AuditPage");
    return () => <AuditPage onOpenPlayer={(playerId) => openPlayer(playerId)} />;
  }),
});

export const consolePage = declarePage({
  route: "console",
  title: "Console",
  permission: "console.view",
  entry: { group: "game", label: "Console", icon: Activity, accent: "primary" },
  chunk: pageChunk(async () => (await import("./queue/ConsolePage")).ConsolePage),
});

export const logsPage = declarePage({
  route: "logs",
  title: "Logs",
  permission: "logs.view",
  entry: { group: "game", label: "Logs", icon: FileText, accent: "info" },
  chunk: pageChunk(async () => (await import("./logs/LogsPage")).LogsPage),
});
