import {
  LogIn,
  type LucideIcon,
  Play,
  RefreshCw,
  RotateCw,
  Search,
  Server,
  ShieldCheck,
  ShieldX,
  UserPlus,
} from "lucide-react";
import { acceptTrust, probeSelectedServer, reconnectLiveUpdates, reviewTrust } from "../profiles";
import { refreshLiveServerStatus, runRuntimeAction, useRuntime, useRuntimeStore } from "../runtime";
import {
  type Accent,
  AppNotice,
  type BannerAction,
  Button,
  type ButtonProps,
  bannerActionLabels,
  navigateTo,
  statusBannerFor,
  useAnyBusy,
  useLoginResult,
  useRoute,
  useSelectedProfile,
  useServerProbe,
  useShownStreamStatus,
} from "../shell";

const actions: Record<BannerAction, { icon: LucideIcon; accent: Accent; onClick: () => void }> = {
  "probe-server": { icon: Search, accent: "info", onClick: probeSelectedServer },
  "accept-trust": { icon: ShieldCheck, accent: "success", onClick: acceptTrust },
  "replace-trust": { icon: ShieldX, accent: "danger", onClick: reviewTrust },
  "open-profiles": { icon: Server, accent: "info", onClick: () => navigateTo("profiles") },
  "open-login": { icon: LogIn, accent: "primary", onClick: () => navigateTo("login") },
  "open-owner-bootstrap": { icon: UserPlus, accent: "success", onClick: () => navigateTo("owner-bootstrap") },
  "start-server": { icon: Play, accent: "success", onClick: () => runRuntimeAction("start") },
  "reconnect-live-updates": { icon: RotateCw, accent: "warning", onClick: reconnectLiveUpdates },
  "refresh-live-status": { icon: RefreshCw, accent: "info", onClick: refreshLiveServerStatus },
};

const noticeTones = { danger: "error", warning: "important", info: "info" } as const;

/** The banner that is on show, if any: none on the page that is itself the banner's way on. */
export function useStatusBanner() {
  const route = useRoute();
  const banner = statusBannerFor({
    selectedProfile: useSelectedProfile(),
    loginResult: useLoginResult(),
    serverProbe: useServerProbe(),
    runtime: useRuntime(),
    eventStreamStatus: useShownStreamStatus(),
    liveStatusHealth: useRuntimeStore((state) => state.liveStatusHealth),
  });
  if (!banner) return null;
  if (route === "login" && banner.action === "open-login") return null;
  if (route === "owner-bootstrap" && banner.action === "open-owner-bootstrap") return null;
  return banner;
}

/** The banner's way on, for a page that offers it too: one failure has one way on, wherever it is offered. */
export function BannerActionButton({ action, ...button }: { action: BannerAction } & ButtonProps) {
  const busy = useAnyBusy();
  return (
    <Button disabled={busy} {...actions[action]} {...button}>
      {bannerActionLabels[action]}
    </Button>
  );
}

export function StatusBanner() {
  const banner = useStatusBanner();
  if (!banner) return null;
  const { tone, title, detail, action } = banner;

  return (
    <AppNotice
      className="status-banner"
      tone={noticeTones[tone]}
      message={
        <>
          <strong>{title}</strong> {detail}
        </>
      }
      action={<BannerActionButton action={action} variant="secondary" size="small" />}
    />
  );
}
