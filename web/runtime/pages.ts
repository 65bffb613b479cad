import { pageChunk } from "../shell";

export const dashboardPage = pageChunk(async () => (await import("./dashboard/DashboardPage")).DashboardPage);
