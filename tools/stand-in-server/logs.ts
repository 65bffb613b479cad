import { timestamp } from "./core/clock";
import type { Hub } from "./core/hub";
import { ApiError, findById } from "./core/router";
import type { Installation } from "./game/installation";
import type { LogListResponse, LogReadResponse } from "./records";

export interface LogFile {
  id: string;
  name: string;
  content: string;
  isActive: boolean;
  modifiedAt: string;
}

export function logLine(text: string, at = timestamp()): string {
  return `[${at.slice(0, 19).replace("T", " ")}] ${text}\n`;
}

/** The game server's log files. A cursor is an offset into the text. */
export class Logs {
  files: LogFile[] = [];
  /** The most characters in one section. */
  sectionSize = 16_384;

  constructor(
    private readonly hub: Hub,
    installation: Installation,
  ) {
    hub.router.add("GET /api/logs", "logs.view", (): LogListResponse => {
      const items = this.files.map(({ id, name, content, isActive, modifiedAt }) => ({
        logId: id,
        label: name,
        pathHint: `${installation.root}\\Pal\\Saved\\Logs\\${name}`,
        isActive,
        lastModifiedAt: modifiedAt,
        sizeBytes: Buffer.byteLength(content),
      }));
      return { items };
    });
    hub.router.add("GET /api/logs/:id", "logs.view", ({ id, query }) => this.read(id, Number(query.get("cursor"))));
  }

  add(fields: Pick<LogFile, "name"> & Partial<LogFile>): LogFile {
    const file = { id: this.hub.newId("log"), content: "", isActive: false, modifiedAt: timestamp(), ...fields };
    this.files.push(file);
    return file;
  }

  /** Appends a line to the active log, which it begins if there is none, and sends it as a tail chunk. */
  write(text: string): void {
    const file = this.files.find(({ isActive }) => isActive) ?? this.add({ name: "Pal.log", isActive: true });
    const content = logLine(text);
    file.content += content;
    file.modifiedAt = timestamp();
    this.hub.emit({ type: "logs.tail_chunk", logId: file.id, content, nextCursor: String(file.content.length) });
  }

  private read(logId: string, start: number): LogReadResponse {
    const { content } = findById(this.files, logId, "log_not_found");
    if (!Number.isInteger(start) || start < 0) throw new ApiError(400, "invalid_cursor", "the cursor is not valid");
    const limit = start + this.sectionSize;
    const truncated = limit < content.length;
    const lineEnd = content.lastIndexOf("\n", limit - 1) + 1;
    const end = !truncated ? content.length : lineEnd > start ? lineEnd : limit;
    return { logId, content: content.slice(start, end), truncated, nextCursor: String(end) };
  }
}
