import { Clock } from "lucide-react";
import { declarePage, pageChunk } from "../shell";

/** Open to every account: the page itself says when the account may not see the schedules. */
export const schedulesPage = declarePage({
  route: "schedules",
  title: "Schedules",
  entry: { group: "server", label: "Schedules", icon: Clock, accent: "success", permissionKey: "scheduler.view" },
  chunk: pageChunk(async () => (await import("./SchedulesPage")).SchedulesPage),
});
