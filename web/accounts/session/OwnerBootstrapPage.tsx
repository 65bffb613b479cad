import { UserPlus } from "lucide-react";
import { Button, Form, Page, Panel, TextField, useBusy, useSelectedProfile, useServerProbe } from "../../shell";
import { ownerPasswordRule, setUpOwner, useOwnerSetupForm } from "./actions";

export function OwnerBootstrapPage() {
  const profile = useSelectedProfile();
  const setupStatus = useServerProbe()?.setupStatus;
  const busy = useBusy("owner-setup");
  const { token, username, password } = useOwnerSetupForm();

  const canSubmit =
    profile && setupStatus?.authState === "owner_bootstrap_required" && !busy && token.trim() && username.trim();

  return (
    <Page layout="narrow">
      <Panel
        level="h2"
        eyebrow="Owner bootstrap"
        title="Create the first owner account"
        subtitle={
          setupStatus?.message ??
          "Enter the startup bootstrap token from the server console, then create the first owner account."
        }
      >
        <Form onSubmit={() => setUpOwner(token, username, password)}>
          <TextField
            label="Owner bootstrap token"
            type="password"
            autoComplete="off"
            autoFocus
            value={token}
            onChange={(token) => useOwnerSetupForm.setState({ token })}
          />
          <TextField
            label="Owner username"
            autoComplete="username"
            value={username}
            onChange={(username) => useOwnerSetupForm.setState({ username })}
          />
          <TextField
            label="Owner password"
            type="password"
            autoComplete="new-password"
            placeholder="At least 10 characters"
            hint={ownerPasswordRule}
            value={password}
            onChange={(password) => useOwnerSetupForm.setState({ password })}
          />
          <Button type="submit" icon={UserPlus} accent="success" disabled={!canSubmit}>
            {busy ? "Creating owner account..." : "Create owner account"}
          </Button>
        </Form>
      </Panel>
    </Page>
  );
}
