import { ChevronDown, ChevronUp, Heart, Lock, LogOut, type LucideIcon, Server, SlidersHorizontal } from "lucide-react";
import { type KeyboardEvent, type RefObject, useLayoutEffect, useRef } from "react";
import links from "../../../config/links.json";
import { classNames } from "../classNames";
import { ButtonContent } from "../controls/Button";
import { focusRegion } from "../controls/focusPlace";
import { navigateTo, requestedRoute } from "../routing/store";
import { useCurrentUser, useSelectedProfile, useSignedIn } from "../session/store";
import { type Accent, accentClass } from "../tones";
import { closeAccountMenu, toggleAccountMenu, useAccountMenuOpen } from "./accountMenuState";
import "./account-menu.css";

interface EntryProps {
  label: string;
  icon: LucideIcon;
  kind: Accent | "donate";
  disabled?: boolean;
  onClick: () => void;
}

function Entry({ label, icon: Icon, kind, ...button }: EntryProps) {
  const className = classNames(
    "account-menu-action",
    `account-menu-action-${kind}`,
    (kind === "donate" || kind === "danger") && kind,
  );
  return (
    <button type="button" role="menuitem" className={className} {...button}>
      <ButtonContent
        icon={<Icon size={18} strokeWidth={2} />}
        iconClassName={kind === "donate" ? "donate-icon" : accentClass(kind)}
        label={label}
      />
    </button>
  );
}

function donate() {
  closeAccountMenu();
  window.open(links.donationPage, "_blank", "noopener,noreferrer");
}

function moveFocusByArrow(event: KeyboardEvent<HTMLElement>) {
  if (event.key !== "ArrowDown" && event.key !== "ArrowUp") return;
  event.preventDefault();
  const buttons = [...event.currentTarget.querySelectorAll<HTMLElement>("button:enabled")];
  const index = buttons.findIndex((button) => button.matches(":focus")) + (event.key === "ArrowDown" ? 1 : -1);
  buttons.at(index % buttons.length)?.focus();
}

/**
 * A menu that closes with the focus on one of its entries hands it back to the trigger, as a dialog hands it back to
 * its opener: a no to Log Out's question, the donation page, or the page that is already on show. An entry that leads
 * to another page leaves the focus to that page.
 */
function useFocusBackOnClose(open: boolean, trigger: RefObject<HTMLButtonElement | null>) {
  const openedOn = useRef<string | null>(null);
  useLayoutEffect(() => {
    if (open) {
      openedOn.current = requestedRoute();
      return;
    }
    const route = openedOn.current;
    openedOn.current = null;
    const focused = document.activeElement;
    if (route === requestedRoute() && (!focused || focused === document.body))
      trigger.current?.focus({ preventScroll: true });
  }, [open, trigger]);
}

export function AccountMenu({ onLogOut }: { onLogOut: () => void }) {
  const open = useAccountMenuOpen();
  const trigger = useRef<HTMLButtonElement>(null);
  useFocusBackOnClose(open, trigger);
  const hasProfile = useSelectedProfile() !== null;
  const signedIn = useSignedIn();
  const { username } = useCurrentUser();
  const Chevron = open ? ChevronUp : ChevronDown;

  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: the arrow keys move between the buttons inside
    <div className="account-menu" onKeyDown={moveFocusByArrow}>
      <button
        ref={trigger}
        type="button"
        className="account-menu-trigger secondary"
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={toggleAccountMenu}
      >
        <span className="account-menu-text">
          <span className="account-menu-caption">Account</span>
          <span className="truncate">{username ?? "Open account menu"}</span>
        </span>
        <Chevron size={16} aria-hidden />
      </button>
      {open && (
        // A region of its own: an entry that leads to another page hands the focus to that page, not to the trigger.
        <div className="account-menu-panel" role="menu" aria-label="Account" {...focusRegion}>
          <Entry label="Server Profiles" icon={Server} kind="info" onClick={() => navigateTo("profiles")} />
          <Entry
            label="Client Settings"
            icon={SlidersHorizontal}
            kind="primary"
            disabled={!hasProfile}
            onClick={() => navigateTo("client-settings")}
          />
          <Entry
            label="Change Password"
            icon={Lock}
            kind="warning"
            disabled={!signedIn}
            onClick={() => navigateTo("change-password")}
          />
          <Entry label="Donate to TARN!" icon={Heart} kind="donate" onClick={donate} />
          <Entry label="Log Out" icon={LogOut} kind="danger" disabled={!signedIn} onClick={onLogOut} />
        </div>
      )}
    </div>
  );
}
