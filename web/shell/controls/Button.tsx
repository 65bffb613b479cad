import { LoaderCircle, type LucideIcon } from "lucide-react";
import { type ComponentProps, type FocusEvent, type MouseEvent, type ReactNode, useState } from "react";
import { classNames } from "../classNames";
import { type Accent, accentClass } from "../tones";
import { Tooltip } from "./Tooltip";
import "./button.css";

interface ButtonContentProps {
  icon?: ReactNode;
  iconClassName?: string;
  label: ReactNode;
}

export function ButtonIcon({ icon, iconClassName }: Omit<ButtonContentProps, "label">) {
  return (
    <span className={classNames("button-icon", iconClassName)} aria-hidden>
      {icon}
    </span>
  );
}

export function ButtonContent({ icon, iconClassName, label }: ButtonContentProps) {
  return (
    <span className="button-content">
      {icon && <ButtonIcon icon={icon} iconClassName={iconClassName} />}
      <span>{label}</span>
    </span>
  );
}

export interface ButtonProps extends ComponentProps<"button"> {
  /** `ghost` has no box until it is pointed at: for toolbars and dense rows. */
  variant?: "primary" | "secondary" | "danger" | "ghost";
  size?: "regular" | "small";
  icon?: LucideIcon;
  accent?: Accent;
}

const buttonClasses = ({ variant = "primary", size, className }: ButtonProps) =>
  classNames(variant, size === "small" && "button-small", className);

const iconSize = (size: ButtonProps["size"]) => (size === "small" ? 15 : 18);

const refuse = (event: MouseEvent) => event.preventDefault();

/**
 * A disabled button loses the focus to the page, so a button that its own action disables would leave the keyboard
 * nowhere. While it holds the focus it is only marked disabled, and takes no press; once the focus has gone, it is
 * disabled for real. `busy` holds the focus in the same way.
 */
function useFocusKeeping({ disabled, onFocus, onBlur, onClick }: ComponentProps<"button">, busy = false) {
  const [focused, setFocused] = useState(false);
  const held = busy || (disabled && focused);
  return {
    disabled: disabled && !held,
    onFocus(event: FocusEvent<HTMLButtonElement>) {
      setFocused(true);
      onFocus?.(event);
    },
    onBlur(event: FocusEvent<HTMLButtonElement>) {
      setFocused(false);
      onBlur?.(event);
    },
    onClick: held ? refuse : onClick,
    "data-keeps-focus": "",
    ...(held && { "aria-disabled": true }),
  };
}

/** A `busy` button shows a spinner and cannot be pressed, but unlike a disabled one it keeps the focus. */
export function Button({
  variant,
  size,
  icon,
  accent,
  busy,
  className,
  children,
  ...button
}: ButtonProps & { busy?: boolean }) {
  const Icon = busy ? LoaderCircle : icon;
  return (
    <button
      type="button"
      className={buttonClasses({ variant, size, className })}
      {...button}
      {...useFocusKeeping(button, busy)}
      {...(busy && { "aria-busy": true })}
    >
      <ButtonContent
        icon={Icon && <Icon className={busy ? "spinner" : undefined} size={iconSize(size)} strokeWidth={2} />}
        iconClassName={accent && accentClass(accent)}
        label={children}
      />
    </button>
  );
}

interface IconButtonProps extends Omit<ButtonProps, "children" | "icon"> {
  icon: LucideIcon;
  /** The button's name, and its tooltip. */
  label: string;
}

export function IconButton({ variant = "secondary", size, icon: Icon, accent, label, ...button }: IconButtonProps) {
  const className = buttonClasses({ variant, size, className: classNames("icon-button", button.className) });
  return (
    <Tooltip label={label}>
      <button type="button" aria-label={label} {...button} {...useFocusKeeping(button)} className={className}>
        <ButtonIcon
          icon={<Icon size={iconSize(size)} strokeWidth={2} />}
          iconClassName={accent && accentClass(accent)}
        />
      </button>
    </Tooltip>
  );
}
