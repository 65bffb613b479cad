import type { TokenDescription } from "../api/records";
import { matchesSearch } from "../search";
import { CategorySection } from "./CategorySection";
import { type Availability, useReferenceFilters, useSearchTerm } from "./store";
import { TokenCard } from "./TokenCard";

const isAvailable = ({ required = false }: TokenDescription, availability: Availability) =>
  availability === "all" || required === (availability === "always-available");

const searchedFields = ({ name, description, example, detailLines, children }: TokenDescription) => [
  name,
  description,
  example,
  detailLines?.join(" "),
  children?.map((child) => `${name}.${child.name} ${child.description}`).join(" "),
];

type ReferenceEntryListProps = { section: "globalVariable" | "eventVariable"; tokens: TokenDescription[] };

export function ReferenceEntryList({ section, tokens }: ReferenceEntryListProps) {
  const term = useSearchTerm();
  const availability = useReferenceFilters((filters) => filters.availability);
  return (
    <CategorySection
      section={section}
      entries={tokens.filter((token) => isAvailable(token, availability) && matchesSearch(term, searchedFields(token)))}
      unfilteredCount={tokens.length}
      card={(token) => <TokenCard key={token.name} token={token} />}
    />
  );
}
