/** How a state reads. A tone always comes with a word: colour alone tells nothing. */
export type Tone = "success" | "warning" | "danger" | "info";

/** The colour of an icon. */
export type Accent = Tone | "primary" | "muted" | "folder" | "folder-open";

export const accentClass = (accent: Accent) => `icon-accent-${accent}`;

export const statusPillClass = (tone: Tone | "neutral") => `status-pill-${tone}`;
