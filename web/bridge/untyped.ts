// Live events reach the page as the server wrote them, unchecked. These readers bring such a value into a record's
// shape: a member of the wrong type counts as no value, so that it cannot break rendering.

export type Reader<Value> = (value: unknown) => Value;

export const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null;

const text: Reader<string> = (value) => (typeof value === "string" ? value : "");
const optionalText: Reader<string | null> = (value) => (typeof value === "string" ? value : null);
const number: Reader<number> = (value) => (typeof value === "number" ? value : 0);
const optionalNumber: Reader<number | null> = (value) => (typeof value === "number" ? value : null);
const flag: Reader<boolean> = (value) => value === true;

const list =
  <Item>(readItem: Reader<Item>): Reader<Item[]> =>
  (value) =>
    Array.isArray(value) ? value.map(readItem) : [];

const optional =
  <Value>(readValue: Reader<Value>): Reader<Value | null> =>
  (value) =>
    isObject(value) ? readValue(value) : null;

function record<Shape>(members: { [Key in keyof Shape]-?: Reader<Shape[Key]> }): Reader<Shape> {
  const readers = Object.entries<Reader<unknown>>(members);
  return (value) => {
    const source = isObject(value) ? value : {};
    const shaped: Record<string, unknown> = {};
    for (const [key, readMember] of readers) shaped[key] = readMember(source[key]);
    // `members` has one reader for each key of the shape.
    return shaped as Shape;
  };
}

export const read = { text, optionalText, number, optionalNumber, flag, list, optional, record };
