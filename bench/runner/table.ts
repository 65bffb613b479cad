import { type Comparison, isWithinLimit, ratioOf } from "./comparison";

const figures = new Intl.NumberFormat("en", { maximumSignificantDigits: 3 });

function cellsOf(comparison: Comparison) {
  const { what, against, unit, measured, baseline, limit } = comparison;
  return [
    what,
    `${figures.format(measured)} ${unit}`,
    `${figures.format(baseline)} ${unit} (${against})`,
    `${ratioOf(comparison).toFixed(2)}×`,
    "atMost" in limit ? `≤ ${limit.atMost}×` : `≥ ${limit.atLeast}×`,
    isWithinLimit(comparison) ? "ok" : "MISSED",
  ];
}

/** A Markdown table with aligned columns: it reads well in a terminal, and pastes into a document. */
export function formatTable(comparisons: Comparison[]) {
  const heading = ["what", "measured", "baseline", "ratio", "limit", "verdict"];
  const rows = comparisons.map(cellsOf);
  const widths = heading.map((title, column) => Math.max(title.length, ...rows.map((row) => row[column]?.length ?? 0)));
  const line = (cells: string[]) => `| ${widths.map((width, column) => cells[column]?.padEnd(width)).join(" | ")} |`;
  return [heading, widths.map((width) => "-".repeat(width)), ...rows].map(line).join("\n");
}
