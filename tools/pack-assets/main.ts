// Usage: main.ts <folder> <output.cpp>
// Writes every file of the folder, compressed with Brotli, as the table that src/shell/packaged_files.hpp declares.
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, relative } from "node:path";
import { brotliCompressSync, constants } from "node:zlib";

// Every edit of the page pays for this. Quality 9 takes seconds longer and saves less than one percent.
const quality = 6;

const escapes = Array.from({ length: 256 }, (_, byte) => `\\${byte.toString(8)}`);

// A compiler reads a string literal far faster than a list of as many numbers.
const literal = (bytes: Uint8Array) => `"${Array.from(bytes, (byte) => escapes[byte]).join("")}"sv`;

const [folder, output] = process.argv.slice(2);
if (!folder || !output) throw new Error("Name the folder to pack and the source file to write.");

const rows = readdirSync(folder, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile())
  .map((entry) => join(entry.parentPath, entry.name))
  .sort()
  .map((file) => {
    const key = Buffer.from(`/${relative(folder, file)}`);
    const content = brotliCompressSync(readFileSync(file), { params: { [constants.BROTLI_PARAM_QUALITY]: quality } });
    return `        {${literal(key)}, ${literal(content)}},\n`;
  });

writeFileSync(
  output,
  `#include "shell/packaged_files.hpp"

std::span<const tarn::shell::PackagedFile> tarn::shell::packaged_files() {
    using namespace std::string_view_literals;
    static constexpr PackagedFile files[] = {
${rows.join("")}    };
    return files;
}
`,
);
