import { Server } from "lucide-react";
import type { ReactNode } from "react";
import { Button, navigateTo, Page, Panel } from "../../shell";

/** `nextStep`: the one way on that the status banner offers, if it offers one; Server Profiles otherwise. */
export function SignInRequiredPanel({ nextStep }: { nextStep?: ReactNode }) {
  return (
    <Page
      layout="narrow"
      title="Sign-in required"
      subtitle="Select a trusted profile and sign in before using the main pages."
    >
      {nextStep ? (
        <Panel title="Next step">{nextStep}</Panel>
      ) : (
        <Panel title="Next step" subtitle="Open Server Profiles to trust the server, finish setup, or sign in.">
          <Button icon={Server} accent="primary" onClick={() => navigateTo("profiles")}>
            Open Server Profiles
          </Button>
        </Panel>
      )}
    </Page>
  );
}
