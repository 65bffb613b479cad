/**
 * A copy of `text` that shares no memory with the string it was cut from. A slice of a string may be a view that keeps
 * the whole of that string alive, so what is kept of a long text from a server is copied.
 */
export const ownText = (text: string) => JSON.parse(JSON.stringify(text)) as string;

/**
 * The start of a text of up to `longest` characters, as a string of its own, and how many characters were left out.
 * A character is not split.
 */
export function startOf(text: string, longest: number) {
  if (text.length <= longest) return { start: text, omitted: 0 };
  const end = /[\uD800-\uDBFF]/.test(text.charAt(longest - 1)) ? longest - 1 : longest;
  return { start: ownText(text.slice(0, end)), omitted: text.length - end };
}

export const omittedNote = (omitted: number) => `… ${omitted.toLocaleString()} more characters not shown`;
