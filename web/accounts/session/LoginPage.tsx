import { LogIn, RotateCw, UserPlus } from "lucide-react";
import { useEffect } from "react";
import {
  Button,
  Card,
  Form,
  navigateTo,
  Page,
  Panel,
  setRoute,
  TextField,
  useBusy,
  useSelectedProfile,
  useServerProbe,
} from "../../shell";
import { minimumPasswordLength, restoreSavedSession, signIn, useSignInForm } from "./actions";

export function LoginPage() {
  const profile = useSelectedProfile();
  const setupStatus = useServerProbe()?.setupStatus;
  const busy = useBusy("login", "restore-session");
  const { username, password } = useSignInForm();

  const blocked = !profile || busy;
  const needsOwner = setupStatus?.authState === "owner_bootstrap_required";

  useEffect(() => {
    if (profile && needsOwner) setRoute("owner-bootstrap");
  }, [profile, needsOwner]);

  const target = profile ? (
    <>
      Connecting to <strong>{profile.label}</strong>
    </>
  ) : (
    "Select a server profile first."
  );

  return (
    <Page layout="narrow">
      <Panel level="h2" eyebrow="Operator sign-in" title="Sign in to the selected server" subtitle={target}>
        <Form onSubmit={() => signIn(username, password)}>
          <TextField
            label="Operator username"
            autoComplete="username"
            autoFocus
            value={username}
            onChange={(username) => useSignInForm.setState({ username })}
          />
          <TextField
            label="Operator password"
            type="password"
            autoComplete="current-password"
            value={password}
            onChange={(password) => useSignInForm.setState({ password })}
          />
          <div className="button-row button-row-even">
            <Button
              type="submit"
              icon={LogIn}
              accent="primary"
              disabled={blocked || !username.trim() || password.length < minimumPasswordLength}
            >
              {busy ? "Signing in..." : "Sign in"}
            </Button>
            <Button variant="secondary" icon={RotateCw} accent="info" disabled={blocked} onClick={restoreSavedSession}>
              Restore session
            </Button>
          </div>
        </Form>
        {needsOwner && (
          <Card tone="info" title="Owner bootstrap required">
            <p>{setupStatus.message ?? "Create the first owner account before sign-in can continue."}</p>
            <Button icon={UserPlus} accent="success" disabled={blocked} onClick={() => navigateTo("owner-bootstrap")}>
              Open owner setup
            </Button>
          </Card>
        )}
      </Panel>
    </Page>
  );
}
