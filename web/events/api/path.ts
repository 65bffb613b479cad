/** An id or a name as exactly one segment of a path, so that it cannot lead a request to another endpoint. */
export function pathSegment(value: string): string {
  // Encoding leaves dots alone, and a URL resolves them away.
  if (["", ".", ".."].includes(value)) throw new Error(`"${value}" is not a usable identifier.`);
  return encodeURIComponent(value);
}
