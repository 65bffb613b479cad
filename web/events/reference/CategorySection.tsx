import { type ReactNode, useEffect } from "react";
import { SelectField } from "../../shell";
import { EntryList } from "../controls/EntryCard";
import { t } from "../texts";
import { EmptySection } from "./EmptySection";
import { allCategories, type Categorized, groupByCategory, referenceCategoryLabel } from "./groups";
import { type CategorizedSection, selectCategory, useSelectedCategories } from "./store";

const emptyTexts = {
  globalVariable: t("reference.emptyGlobalVariables"),
  eventVariable: t("reference.emptyVariables"),
  function: t("reference.emptyFunctions"),
};

type CategorySectionProps<Entry> = {
  section: CategorizedSection;
  /** Those that pass the search and the filters. */
  entries: Entry[];
  unfilteredCount: number;
  card: (entry: Entry) => ReactNode;
};

export function CategorySection<Entry extends Categorized>(props: CategorySectionProps<Entry>) {
  const { section, entries, unfilteredCount, card } = props;
  const groups = groupByCategory(entries);
  const categories = [allCategories, ...groups.map(({ category }) => category)];
  const chosen = useSelectedCategories((selected) => selected[section]);
  const selected = categories.includes(chosen) ? chosen : allCategories;
  const shown = groups.filter(({ category }) => selected === allCategories || category === selected);

  // A category that the search has emptied is given up for good: it does not return with the search's end.
  useEffect(() => {
    if (selected !== chosen) selectCategory(section, selected);
  }, [section, selected, chosen]);

  return (
    <>
      <SelectField
        className="reference-category"
        label={t(`reference.filters.${section}Category`)}
        value={selected}
        options={categories.map((value) => ({ value, label: referenceCategoryLabel(value) }))}
        disabled={groups.length === 0}
        onChange={(category) => selectCategory(section, category)}
      />
      {shown.length === 0 && <EmptySection filtered={unfilteredCount > 0}>{emptyTexts[section]}</EmptySection>}
      {shown.map(({ category, members }) => (
        <div key={category} className="stack stack-tight">
          {shown.length > 1 && <h4 className="reference-group-title">{referenceCategoryLabel(category)}</h4>}
          <EntryList>{members.map(card)}</EntryList>
        </div>
      ))}
    </>
  );
}
