/** The edge of a list at which new rows arrive. */
export type GrowingEdge = "start" | "end";

/** Scroll positions can be fractions of a pixel, while heights are rounded. */
const slackPx = 2;

/**
 * Keeps a reader's place in a scrolling box whose rows come and go: at the growing edge while the reader is there,
 * otherwise at the row being read. WebKit does not anchor scrolling by itself.
 */
export class ReadingPlace {
  /** Null while nothing arrives by itself. */
  edge: GrowingEdge | null;
  #isFollowing: boolean;
  #anchor: { row: HTMLElement; rowTop: number } | null = null;
  #scrollTop = 0;

  constructor(
    private readonly box: HTMLElement,
    private readonly rows: HTMLElement,
    edge: GrowingEdge | null,
  ) {
    this.edge = edge;
    this.#isFollowing = edge !== null;
  }

  /** To be called when the rows, or the size of anything, have changed. */
  restore() {
    if (this.#isFollowing && this.edge) return this.jumpTo(this.edge);
    const anchor = this.#anchor?.row.isConnected ? this.#anchor : null;
    const shift = anchor ? anchor.row.offsetTop - anchor.rowTop : 0;
    if (shift !== 0) this.box.scrollTop = this.#scrollTop + shift;
    // Only the reader's own scrolling chooses another row: rows that have just come may not have their heights yet.
    this.#remember(anchor?.row);
  }

  /** To be called on each scroll event. Those that `restore` causes arrive a frame late, and mean nothing. */
  scrolled() {
    if (this.box.scrollTop !== this.#scrollTop) this.#remember();
  }

  /** A wheel or a key scrolls gradually, and following would undo its first step: the wish alone must count. */
  headFor(edge: GrowingEdge) {
    if (edge !== this.edge && this.#isFollowing && this.box.scrollHeight > this.box.clientHeight)
      this.#hold(this.#firstRowBelowTop());
  }

  /** A gradual scroll would end where the edge was when it began, short of where it is by then. */
  jumpTo(edge: GrowingEdge) {
    this.box.scrollTop = edge === "end" ? this.box.scrollHeight : 0;
    this.#remember();
  }

  #remember(row?: HTMLElement) {
    const { scrollTop, scrollHeight, clientHeight } = this.box;
    const distance = this.edge === "end" ? scrollHeight - clientHeight - scrollTop : scrollTop;
    this.#scrollTop = scrollTop;
    this.#isFollowing = this.edge !== null && distance <= slackPx;
    if (!this.#isFollowing) this.#hold(row ?? this.#firstRowBelowTop());
  }

  #hold(row: HTMLElement | undefined) {
    this.#isFollowing = false;
    this.#anchor = row ? { row, rowTop: row.offsetTop } : null;
  }

  /** Not the row that the top edge cuts: coming into sight from above, it can be about to get its true height. */
  #firstRowBelowTop() {
    const rows = [...this.rows.children].filter((row) => row instanceof HTMLElement);
    return rows.find(({ offsetTop }) => offsetTop >= this.#scrollTop) ?? rows.at(-1);
  }
}
