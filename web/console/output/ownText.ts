/**
 * A copy of `text` that shares no memory with the string it was cut from. A slice of a string may be a view that keeps
 * the whole of that string alive, so what is kept of a long text from a server is copied.
 */
export const ownText = (text: string) => JSON.parse(JSON.stringify(text)) as string;
