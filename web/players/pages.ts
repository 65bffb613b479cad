import { pageChunk } from "../shell";

export const playersPage = pageChunk(async () => (await import("./PlayersPage")).PlayersPage);
