import { LoaderCircle, type LucideIcon } from "lucide-react";
import type { ComponentProps, ReactNode } from "react";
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
      {...(busy && { "aria-busy": true, "aria-disabled": true, onClick: (event) => event.preventDefault() })}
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
      <button type="button" aria-label={label} {...button} className={className}>
        <ButtonIcon
          icon={<Icon size={iconSize(size)} strokeWidth={2} />}
          iconClassName={accent && accentClass(accent)}
        />
      </button>
    </Tooltip>
  );
}
