/**
 * A small notation for what the server's answers look like, from which the tests make sample answers. It is written by
 * hand and shares nothing with the native declarations, so that a member which those miss or misplace is noticed.
 */
export type Shape = Scalar | Shape[] | Marked | RecordShape;
export type RecordShape = { [key: string]: Shape };
type Scalar = "text" | "flag" | "integer" | "size" | "float" | "json";

/** A member that the server may leave out, and what the page then gets in its place. */
class Marked {
  constructor(
    readonly shape: Shape,
    readonly whenAbsent: null | [],
  ) {}
}

export const nullable = (shape: Shape) => new Marked(shape, null);
export const defaultedList = (element: Shape) => new Marked([element], []);

type Entry = [key: string, value: unknown];

/** The path of a member, such as ".items[].id". */
type Path = string;

// Each value is one that no neighbouring type would accept, and each text names its member.
const scalars: Record<Scalar, (path: Path) => unknown> = {
  text: (path) => `${path} "ü"`,
  flag: (path) => path.length % 2 === 0,
  integer: (path) => -(2 ** 40) - path.length,
  size: (path) => 2 ** 40 + path.length,
  float: (path) => path.length + 0.5,
  json: (path) => ({ any: [path, 1, null] }),
};

function sample(shape: Shape, path: Path, arrange: (members: Entry[], path: Path) => Entry[]): unknown {
  if (typeof shape === "string") return scalars[shape](path);
  if (shape instanceof Marked) return sample(shape.shape, path, arrange);
  if (Array.isArray(shape)) return shape.map((element) => sample(element, `${path}[]`, arrange));
  const members = Object.entries(shape).map(([key, member]): Entry => [key, sample(member, `${path}.${key}`, arrange)]);
  return Object.fromEntries(arrange(members, path));
}

export interface Member {
  path: Path;
  key: string;
  /** Undefined for a required member. */
  whenAbsent?: null | [];
}

/** Every member of the shape, at every depth. */
export function membersOf(shape: Shape, path: Path = ""): Member[] {
  if (typeof shape === "string") return [];
  if (shape instanceof Marked) return membersOf(shape.shape, path);
  if (Array.isArray(shape)) return shape.flatMap((element) => membersOf(element, `${path}[]`));
  return Object.entries(shape).flatMap(([key, member]) => [
    { path: `${path}.${key}`, key, whenAbsent: member instanceof Marked ? member.whenAbsent : undefined },
    ...membersOf(member, `${path}.${key}`),
  ]);
}

/** What a server might send: every record backwards, and with a member that the client does not know. */
export function sentAnswer(shape: Shape, without?: Member): unknown {
  return sample(shape, "", (members, path) => [
    ["addedByNewerServer", { id: 1 }],
    ...members.filter(([key]) => `${path}.${key}` !== without?.path).reverse(),
  ]);
}

/** What the page must get for `sentAnswer`, with its keys in their order. */
export function deliveredAnswer(shape: Shape, without?: Member): unknown {
  return sample(shape, "", (members, path) =>
    members.map(([key, value]) => [key, `${path}.${key}` === without?.path ? without.whenAbsent : value]),
  );
}
