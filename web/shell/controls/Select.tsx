import { ChevronDown } from "lucide-react";
import { type KeyboardEvent, useId, useRef, useState } from "react";
import { rowAfterKey, rowAfterTyping } from "./listKeys";
import { SelectMenu } from "./SelectMenu";
import "./select.css";

export interface SelectOption<Value extends string = string> {
  value: Value;
  label: string;
}

export interface SelectProps<Value extends string> {
  id?: string;
  /** The accessible name of the trigger and of its list. */
  label: string;
  /** A value that no option has is shown as it is. */
  value: string;
  options: readonly SelectOption<Value>[];
  /** A badge, such as "Current", for the option that holds the value. */
  selectedMark?: string;
  /** Shown for a blank value that no option has. */
  placeholder?: string;
  /** Typing narrows the list, where it otherwise only moves the highlight. */
  searchable?: boolean;
  disabled?: boolean;
  onChange: (value: Value) => void;
}

/** Letters typed within this many milliseconds of each other form one search. */
const typingPause = 800;

/** So that "new york" finds "America/New_York". */
const searchForm = (text: string) => text.trim().toLowerCase().replaceAll("_", " ");

/** The drop-down. The focus stays on the trigger, which points assistive technology at the highlighted option. */
export function Select<Value extends string>(props: SelectProps<Value>) {
  const { id, label, value, selectedMark, placeholder = "Select a value", searchable, disabled, onChange } = props;
  const menuId = useId();
  const root = useRef<HTMLDivElement>(null);
  const search = useRef({ letters: "", at: 0 });
  const [open, setOpen] = useState(false);
  const [highlighted, setHighlighted] = useState(0);
  const [typed, setTyped] = useState("");
  const query = open ? typed : "";
  const options = props.options.filter((option) => searchForm(option.label).includes(searchForm(query)));
  const selected = options.findIndex((option) => option.value === value);

  function openAt(row: number, narrowedBy = query) {
    // The focus may rest on a trigger that has since been scrolled away.
    if (!open) root.current?.scrollIntoView({ block: "nearest" });
    setTyped(narrowedBy);
    setHighlighted(row);
    setOpen(true);
  }

  function choose(option: SelectOption<Value> | undefined) {
    setOpen(false);
    if (option) onChange(option.value);
  }

  /** Acts on a key, and says whether it was one of the drop-down's. */
  function handleKey({ key, timeStamp, ctrlKey, metaKey }: KeyboardEvent): boolean {
    const row = open ? highlighted : Math.max(selected, 0);
    const earlier = open && timeStamp - search.current.at < typingPause ? search.current.letters : "";
    const movedTo = rowAfterKey(key, row, options.length);
    const isLetter = key.length === 1 && !ctrlKey && !metaKey;
    search.current = { letters: "", at: timeStamp };

    if (key === "Escape" && open) {
      setOpen(false);
    } else if (key === "Enter" || (key === " " && earlier === "" && query === "")) {
      if (open) choose(options[row]);
      else openAt(row);
    } else if (movedTo !== undefined) {
      openAt(open || !key.startsWith("Arrow") ? movedTo : row);
    } else if (searchable && key === "Backspace" && open) {
      openAt(0, query.slice(0, -1));
    } else if (searchable && isLetter) {
      openAt(0, query + key);
    } else if (isLetter) {
      search.current.letters = earlier + key;
      const labels = options.map((option) => option.label);
      openAt(rowAfterTyping(search.current.letters, row, labels));
    } else {
      // Shift comes between the letters of a search like any other key.
      search.current.letters = earlier;
      return false;
    }
    return true;
  }

  return (
    <div ref={root} className="managed-select" data-open={open}>
      <button
        id={id}
        type="button"
        className="managed-select-trigger"
        role="combobox"
        aria-label={label}
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-controls={open ? menuId : undefined}
        aria-activedescendant={open && options[highlighted] ? `${menuId}-${highlighted}` : undefined}
        disabled={disabled}
        onClick={({ currentTarget }) => {
          // WebKit does not always focus a button that is clicked.
          currentTarget.focus();
          if (open) setOpen(false);
          else openAt(Math.max(selected, 0));
        }}
        onKeyDown={(event) => {
          if (!handleKey(event)) return;
          // Above all, the Escape that closes the list must not close a dialog around it too.
          event.preventDefault();
          event.stopPropagation();
        }}
        onBlur={() => setOpen(false)}
      >
        <span
          className="managed-select-value"
          data-searching={searchable && open ? (query ? "typed" : "empty") : undefined}
        >
          {query || (options[selected]?.label ?? (value.trim() === "" ? placeholder : value))}
        </span>
        <ChevronDown className="managed-select-icon" size={16} strokeWidth={2.1} aria-hidden="true" />
      </button>
      {open && (
        <SelectMenu
          id={menuId}
          label={label}
          anchor={root}
          highlighted={highlighted}
          tall={searchable}
          onDismiss={() => setOpen(false)}
        >
          {options.map((option, row) => (
            <button
              key={option.value}
              id={`${menuId}-${row}`}
              type="button"
              className="managed-select-option"
              role="option"
              tabIndex={-1}
              aria-selected={row === selected}
              data-selected={row === selected}
              data-highlighted={row === highlighted}
              onPointerMove={() => setHighlighted(row)}
              onClick={() => choose(option)}
            >
              <span className="managed-select-option-label">{option.label}</span>
              {row === selected && selectedMark && <span className="managed-select-option-check">{selectedMark}</span>}
            </button>
          ))}
          {query && options.length === 0 && <p className="managed-select-nothing">No matches</p>}
        </SelectMenu>
      )}
    </div>
  );
}
