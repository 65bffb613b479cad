import { ShieldCheck, ShieldX, X } from "lucide-react";
import { Button, Card, Modal } from "../shell";
import { closeTrustDialog, useProfilesStore } from "./store";
import { acceptTrust, replaceTrust } from "./trust";
import "./profiles.css";

function FingerprintCard({ label, fingerprint }: { label: string; fingerprint: string }) {
  return (
    <Card>
      <span className="muted small">{label}</span>
      <code className="fingerprint">{fingerprint}</code>
    </Card>
  );
}

export function TrustDialog() {
  const dialog = useProfilesStore((state) => state.trustDialog);
  if (!dialog) return null;
  const mismatch = dialog.kind === "trustMismatch";

  return (
    <Modal
      eyebrow="Certificate trust"
      title={dialog.profileLabel}
      subtitle={
        mismatch
          ? "The server presented a different identity than the fingerprint saved for this profile."
          : "This profile has not trusted the server identity yet. Trust the presented fingerprint before operator setup or sign-in can continue."
      }
      actions={
        <>
          {mismatch ? (
            <Button variant="danger" icon={ShieldX} accent="danger" onClick={replaceTrust}>
              Replace trust
            </Button>
          ) : (
            <Button icon={ShieldCheck} accent="success" onClick={acceptTrust}>
              Trust server
            </Button>
          )}
          <Button variant="secondary" icon={X} accent="danger" onClick={closeTrustDialog}>
            Cancel
          </Button>
        </>
      }
    >
      <FingerprintCard label="Presented fingerprint" fingerprint={dialog.presentedFingerprint} />
      {dialog.expectedFingerprint && (
        <FingerprintCard label="Saved fingerprint" fingerprint={dialog.expectedFingerprint} />
      )}
    </Modal>
  );
}
