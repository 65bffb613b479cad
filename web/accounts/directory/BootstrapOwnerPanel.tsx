import { UserCheck } from "lucide-react";
import { Button, Card, DrawnList, useBusy, useDrawnCount, usePermission } from "../../shell";
import { recoverBootstrapOwner, resolveBootstrapOwner } from "./actions";
import { useDirectory } from "./store";

interface CandidateButtonsProps {
  candidates: readonly { id: string; username: string }[];
  verb: string;
  busy: boolean;
  choose: (id: string) => void;
}

/** A server may name any number of owners to choose from. */
function CandidateButtons({ candidates, verb, busy, choose }: CandidateButtonsProps) {
  const { count, end } = useDrawnCount(candidates.length, { first: 20, further: 40 });
  return (
    <DrawnList end={end}>
      <div className="button-row">
        {candidates.slice(0, count).map(({ id, username }) => (
          <Button
            key={id}
            variant="secondary"
            size="small"
            icon={UserCheck}
            accent="warning"
            disabled={busy}
            onClick={() => choose(id)}
          >
            {verb} as {username}
          </Button>
        ))}
      </div>
    </DrawnList>
  );
}

export function BootstrapOwnerPanel() {
  const status = useDirectory((state) => state.bootstrapOwnerStatus);
  const mayEditUsers = usePermission("users.edit");
  const busy = useBusy("rbac-bootstrap-owner");
  if (!status?.required || status.resolved) return null;

  const [verb, choose] = status.hostLocalRecoveryAllowed
    ? ["Recover", recoverBootstrapOwner]
    : ["Resolve", resolveBootstrapOwner];

  return (
    <Card tone="warning" role="alert" title="Bootstrap-owner resolution is required" className="bootstrap-owner">
      <p>{status.message ?? "Resolve the bootstrap owner before changing enabled owner accounts."}</p>
      {status.blockedActions?.length ? (
        <p className="muted">Blocked until resolved: {status.blockedActions.join(", ")}</p>
      ) : null}
      {mayEditUsers && status.mayResolve && (
        <CandidateButtons candidates={status.candidates} verb={verb} busy={busy} choose={choose} />
      )}
    </Card>
  );
}
