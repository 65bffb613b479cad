/** The form in which a search box's text is looked for. */
export const searchTerm = (typed: string) => typed.trim().toLowerCase();

export const matchesSearch = (term: string, fields: (string | number | null | undefined)[]) =>
  fields.some((field) => `${field ?? ""}`.toLowerCase().includes(term));
