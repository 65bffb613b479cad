import { Search, Server, ShieldCheck, ShieldX } from "lucide-react";
import { type ConnectionProbeResult, read } from "../bridge";
import {
  Button,
  EmptyState,
  liveUpdateStateLabel,
  liveUpdateStateTone,
  MetaGrid,
  MetaItem,
  navigateTo,
  Panel,
  Pill,
  useEventStreamStatus,
  useSelectedProfile,
  useServerProbe,
} from "../shell";
import { authStateLabel, readinessLabel, trustStateLabel } from "./labels";
import { acceptTrust, probeSelectedServer, reviewTrust } from "./trust";

const readReadiness = read.record({ overall: read.text });

function ProbeSummary({ probe: { presentedFingerprint, trustState, setupStatus } }: { probe: ConnectionProbeResult }) {
  const trustTone = trustState === "trusted" ? "success" : trustState === "mismatch" ? "danger" : "warning";
  return (
    <MetaGrid className="trust-summary">
      <MetaItem label="Presented fingerprint" span="row">
        <code className="fingerprint">{presentedFingerprint}</code>
      </MetaItem>
      <MetaItem label="Trust status">
        <Pill tone={trustTone}>{trustStateLabel(trustState)}</Pill>
      </MetaItem>
      <MetaItem label="Sign-in status">{authStateLabel(setupStatus.authState)}</MetaItem>
      <MetaItem label="Readiness">{readinessLabel(readReadiness(setupStatus.readiness).overall)}</MetaItem>
    </MetaGrid>
  );
}

export function TrustPanel() {
  const profile = useSelectedProfile();
  const probe = useServerProbe();
  const streamState = useEventStreamStatus((status) => status.state);

  if (!profile) {
    return (
      <Panel title="Selected profile trust" className="profile-card">
        <EmptyState icon={Server}>Select a server profile to edit local trust and restore behavior.</EmptyState>
      </Panel>
    );
  }

  return (
    <Panel title="Selected profile trust" className="profile-card">
      <MetaGrid className="profile-summary">
        <MetaItem label="Profile">{profile.label}</MetaItem>
        <MetaItem label="Base URL">{profile.baseUrl}</MetaItem>
        <MetaItem label="Pinned fingerprint" span="row">
          <code className="fingerprint">{profile.pinnedServerIdentity ?? "not trusted yet"}</code>
        </MetaItem>
        <MetaItem label="Live updates">
          <Pill tone={liveUpdateStateTone(streamState)}>{liveUpdateStateLabel(streamState)}</Pill>
        </MetaItem>
      </MetaGrid>
      {probe && <ProbeSummary probe={probe} />}
      <div className="button-row">
        <Button variant="secondary" icon={Search} accent="info" onClick={probeSelectedServer}>
          Probe selected server
        </Button>
        {probe?.trustState === "untrusted" && (
          <Button icon={ShieldCheck} accent="success" onClick={acceptTrust}>
            Accept trust
          </Button>
        )}
        {probe?.trustState === "mismatch" && (
          <Button variant="danger" icon={ShieldX} accent="danger" onClick={reviewTrust}>
            Replace trust
          </Button>
        )}
        <Button icon={Server} accent="primary" onClick={() => navigateTo("profiles")}>
          Open server profiles
        </Button>
      </div>
    </Panel>
  );
}
