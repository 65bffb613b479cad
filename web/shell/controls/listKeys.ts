const pageSize = 8;

/** The row that a navigation key moves to in a list of `count` rows, or undefined for any other key. */
export function rowAfterKey(key: string, row: number, count: number): number | undefined {
  const moves: Record<string, number> = {
    ArrowDown: 1,
    ArrowUp: -1,
    PageDown: pageSize,
    PageUp: -pageSize,
    End: count,
    Home: -count,
  };
  const move = moves[key];
  return move === undefined ? undefined : Math.max(0, Math.min(row + move, count - 1));
}

/**
 * The row that the letters typed so far lead to, searching on from `row`. One letter pressed repeatedly cycles
 * through the labels that begin with it. When no label begins with the letters, one that contains them will do,
 * so that "berl" finds "Europe/Berlin".
 */
export function rowAfterTyping(typed: string, row: number, labels: readonly string[]): number {
  const letters = [...typed.toLowerCase()];
  const cycling = new Set(letters).size === 1;
  const wanted = (cycling ? letters.slice(0, 1) : letters).join("");
  const first = cycling ? row + 1 : row;
  const rows = labels.map((_, offset) => (first + offset) % labels.length);
  const label = (index: number) => labels[index]?.toLowerCase() ?? "";

  return (
    rows.find((index) => label(index).startsWith(wanted)) ?? rows.find((index) => label(index).includes(wanted)) ?? row
  );
}
