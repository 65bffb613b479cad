import identity from "../../../config/identity.json";
import { focusRegion } from "../controls/focusPlace";
import { useRoute } from "../routing/store";
import { useSelectedProfile } from "../session/store";
import { AccountMenu } from "./AccountMenu";
import { Navigation } from "./Navigation";
import { SkipLink } from "./SkipLink";
import "./header.css";

export function Header({ onLogOut }: { onLogOut: () => void }) {
  const profile = useSelectedProfile();
  const onLoginPage = useRoute() === "login";

  return (
    <header className="app-header" data-behind-modal {...focusRegion}>
      <SkipLink />
      <div className="app-header-upper">
        <div className="app-identity">
          <img src="/tarn.ico" alt="TARN" />
          <h1>Palworld server manager</h1>
          <span className="app-version">v{identity.version}</span>
        </div>
        <div className="app-account">
          <AccountMenu onLogOut={onLogOut} />
          {profile && !onLoginPage && <strong className="app-profile-label truncate">{profile.label}</strong>}
        </div>
      </div>
      {!onLoginPage && <Navigation />}
    </header>
  );
}
