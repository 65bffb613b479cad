import { readdirSync } from "node:fs";
import { type Benchmark, type Comparison, isWithinLimit } from "./comparison";
import { formatTable } from "./table";

const suffix = ".bench.ts";
const folder = new URL("..", import.meta.url);
const known = readdirSync(folder)
  .filter((file) => file.endsWith(suffix))
  .map((file) => file.slice(0, -suffix.length));

const asked = process.argv.slice(2);
const unknown = asked.find((name) => !known.includes(name));
if (unknown !== undefined) {
  console.error(`There is no benchmark "${unknown}". Name any of: ${known.join(", ")}.`);
  process.exit(2);
}

const comparisons: Comparison[] = [];
const broken: string[] = [];

// One after another: side by side they would measure each other.
for (const name of asked.length > 0 ? asked : known) {
  console.error(`Measuring ${name}…`);
  try {
    const benchmark: Benchmark = (await import(new URL(name + suffix, folder).href)).default;
    comparisons.push(...(await benchmark()));
  } catch (failure) {
    console.error(failure);
    broken.push(name);
  }
}

console.log(`\n${formatTable(comparisons)}`);
if (broken.length > 0) console.error(`\nNot measured, because it failed: ${broken.join(", ")}.`);
process.exit(broken.length === 0 && comparisons.every(isWithinLimit) ? 0 : 1);
