import { pageChunk } from "../shell";

export const backupsPage = pageChunk(async () => (await import("./BackupsPage")).BackupsPage);
