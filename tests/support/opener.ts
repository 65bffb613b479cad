import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

// ftp has a handler so that a test can tell a refused URL from one that nothing would have opened.
const handledTypes = [
  ...["http", "https", "ftp", "mailto", "tel"].map((scheme) => `x-scheme-handler/${scheme}`),
  "inode/directory",
  "text/plain",
  "application/octet-stream",
];

/**
 * Installs a default application that only writes down what it is asked to open, for programs whose `XDG_DATA_HOME`
 * is `dataHome`. Returns the function that lists the URLs and paths opened so far.
 */
export function installRecordingOpener(dataHome: string): () => string[] {
  const folder = join(dataHome, "applications");
  const program = join(folder, "record");
  const log = join(folder, "opened.log");

  mkdirSync(folder, { recursive: true });
  writeFileSync(program, `printf '%s\\n' "$*" >>'${log}'\n`);
  writeFileSync(
    join(folder, "record.desktop"),
    `[Desktop Entry]\nType=Application\nName=Record\nExec=sh ${program} %u\n`,
  );
  writeFileSync(
    join(folder, "mimeapps.list"),
    `[Default Applications]\n${handledTypes.map((type) => `${type}=record.desktop\n`).join("")}`,
  );
  return () => (existsSync(log) ? readFileSync(log, "utf8").split("\n").slice(0, -1) : []);
}
