import { ApiError } from "./router";

/** One page of a list. A cursor names the first item of its page, so it holds while items are added in front. */
export function pageOf<Item>(all: Item[], keyOf: (item: Item) => string, query: URLSearchParams, size: number) {
  const cursor = query.get("cursor");
  const start = cursor === null ? 0 : all.findIndex((item) => keyOf(item) === cursor);
  if (start < 0) throw new ApiError(400, "invalid_cursor", "the cursor is not valid");
  const next = all[start + size];
  return { items: all.slice(start, start + size), nextCursor: next === undefined ? null : keyOf(next) };
}
