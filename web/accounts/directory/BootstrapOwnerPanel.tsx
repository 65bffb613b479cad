import { UserCheck } from "lucide-react";
import { Button, Card, useBusy, usePermission } from "../../shell";
import { recoverBootstrapOwner, resolveBootstrapOwner } from "./actions";
import { useDirectory } from "./store";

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
        <div className="button-row">
          {status.candidates.map(({ id, username }) => (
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
      )}
    </Card>
  );
}
