import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

// ftp has a handler so that a test can tell a refused URL from one that nothing would have opened.
const handledTypes = [
  ...["http", "https", "ftp", "mailto", "tel"].map((scheme) => `x-scheme-handler/${scheme}`),
  "inode/directory",
  "text/plain",
  "application/octet-stream",
];

/** Where the recording application writes down, for each program that it stands for, what the client passed on to it. */
const passedOnLog = (dataHome: string) => join(dataHome, "applications", "environment.log");

/** The script engine's setting for the page, as each opened program saw it: "unset" when it was kept from it. */
export const engineSettingPassedOn = (dataHome: string) =>
  existsSync(passedOnLog(dataHome)) ? readFileSync(passedOnLog(dataHome), "utf8").split("\n").slice(0, -1) : [];

/**
 * Installs a default application that only writes down what it is asked to open, for programs whose `XDG_DATA_HOME`
 * is `dataHome`. Returns the function that lists the URLs and paths opened so far.
 */
export function installRecordingOpener(dataHome: string): () => string[] {
  const folder = join(dataHome, "applications");
  const program = join(folder, "record");
  const log = join(folder, "opened.log");

  mkdirSync(folder, { recursive: true });
  writeFileSync(
    program,
    `printf '%s\\n' "$*" >>'${log}'\nprintf '%s\\n' "\${JSC_useJIT-unset} \${JSC_numberOfGCMarkers-unset}" >>'${passedOnLog(dataHome)}'\n`,
  );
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
