const dottedPath = /^[A-Za-z_]\w*(?:\.[A-Za-z_]\w*)*/;

/** The members that the detail lines of an object token mention, each once: "$player.name is..." gives "name". */
export function objectDetailPaths(tokenName: string, detailLines: string[]): string[] {
  const prefix = `${tokenName}.`;
  const paths = detailLines.flatMap((line) => {
    const [, ...mentions] = line.split(prefix);
    const named = mentions.flatMap((rest) => dottedPath.exec(rest)?.[0] ?? []);
    return named.length === 0 && line.startsWith(prefix) ? [line.slice(prefix.length).trim()] : named;
  });
  return [...new Set(paths)].filter(Boolean);
}
