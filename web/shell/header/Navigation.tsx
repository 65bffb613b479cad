import type { ReactNode } from "react";
import { classNames } from "../classNames";
import { type NormalizedClientSettings, useClientSettings } from "../clientSettings";
import { ButtonIcon } from "../controls/Button";
import { Tooltip } from "../controls/Tooltip";
import { type NavigationEntry, navigationGroups, preloadRoute, shellEntryOf } from "../routing/routes";
import { navigateTo, usePendingRoute, useRoute } from "../routing/store";
import { grants } from "../session/permissions";
import { useLoginResult, useSelectedProfile } from "../session/store";
import { accentClass } from "../tones";
import "./navigation.css";

type DisplayMode = NormalizedClientSettings["navigationTabDisplay"];

function HeaderNavButtonContent({ entry, display }: { entry: NavigationEntry; display: DisplayMode }) {
  return (
    <span className={`header-nav-button-content header-nav-button-content-${display}`}>
      {display !== "text-only" && (
        <ButtonIcon icon={<entry.icon size={18} strokeWidth={2} />} iconClassName={accentClass(entry.accent)} />
      )}
      {display !== "icon-only" && <span className="header-nav-button-label">{entry.label}</span>}
    </span>
  );
}

function NavTooltip({ label, children }: { label: string; children: ReactNode }) {
  const id = `nav-tooltip-${label.replace(/[^a-z0-9]+/gi, "-").toLowerCase()}`;
  return (
    <Tooltip className="nav-tooltip" id={id} label={label}>
      {children}
    </Tooltip>
  );
}

export function Navigation() {
  const display = useClientSettings((settings) => settings.navigationTabDisplay);
  const hasProfile = useSelectedProfile() !== null;
  const loginResult = useLoginResult();
  const activeKey = shellEntryOf(useRoute());
  const pending = usePendingRoute();
  const comingKey = pending && shellEntryOf(pending);
  const available = { always: true, profile: hasProfile, shell: hasProfile && loginResult !== null };

  const groups = navigationGroups()
    .map((group) => ({
      ...group,
      routes: group.routes.filter(
        ({ permissionKey }) => !permissionKey || !loginResult || grants(loginResult.permissions, permissionKey),
      ),
    }))
    .filter((group) => group.routes.length > 0);

  return (
    <nav className="shell-nav shell-nav-header" aria-label="Primary">
      <div className="shell-nav-sections">
        {groups.map((group) => (
          <section key={group.key} className="shell-nav-group">
            <div className="shell-nav-heading">
              <span className="shell-nav-label">{group.label}</span>
            </div>
            <div className="shell-nav-buttons">
              {group.routes.map((entry) => {
                const name = entry.tooltipLabel ?? entry.label;
                const active = entry.key === activeKey;
                return (
                  <NavTooltip key={entry.key} label={name}>
                    <button
                      type="button"
                      className={classNames(
                        "shell-nav-button",
                        active && "active",
                        `shell-nav-button-display-${display}`,
                      )}
                      aria-label={name}
                      aria-current={active ? "page" : undefined}
                      aria-busy={entry.key === comingKey || undefined}
                      disabled={!available[entry.availability]}
                      onClick={() => navigateTo(entry.key)}
                      onPointerEnter={() => void preloadRoute(entry.key)}
                      onFocus={() => void preloadRoute(entry.key)}
                    >
                      <HeaderNavButtonContent entry={entry} display={display} />
                    </button>
                  </NavTooltip>
                );
              })}
            </div>
          </section>
        ))}
      </div>
    </nav>
  );
}
