import { pageChunk } from "../shell";

export const schedulesPage = pageChunk(async () => (await import("./SchedulesPage")).SchedulesPage);
