export type { Benchmark, Comparison } from "./comparison";
export { processTree, pssMegabytes, rssMegabytes } from "./processes";
export { interleavedMedians, median, millisecondsOf, percentile } from "./sampling";
