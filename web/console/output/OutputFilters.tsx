import type { ComponentProps } from "react";
import { Checkbox, TextField } from "../../shell";

interface OutputFiltersProps {
  search: ComponentProps<typeof TextField>;
  narrow: ComponentProps<typeof Checkbox>;
}

/** The text box and the checkbox that narrow the output below them. */
export function OutputFilters({ search, narrow }: OutputFiltersProps) {
  return (
    <div className="output-filters">
      <TextField {...search} />
      <Checkbox {...narrow} />
    </div>
  );
}
