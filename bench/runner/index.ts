export type { Benchmark, Comparison } from "./comparison";
export { peakMegabytes, processTree, pssMegabytes, resetPeakMemory, rssMegabytes } from "./processes";
export { interleavedMedians, median, millisecondsOf, percentile } from "./sampling";
