/**
 * Gives each row a key of its own for rendering, even where the server has repeated an id or left it out. React would
 * leave one of two rows with the same key on the page for good.
 */
export function withKeys<Row>(rows: readonly Row[], idOf: (row: Row) => string) {
  const uses = new Map<string, number>();
  return rows.map((row) => {
    const id = idOf(row);
    const use = uses.get(id) ?? 0;
    uses.set(id, use + 1);
    return { key: `${use} ${id}`, row };
  });
}
