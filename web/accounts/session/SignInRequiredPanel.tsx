import { Server } from "lucide-react";
import { Button, navigateTo, Page, Panel } from "../../shell";

export function SignInRequiredPanel() {
  return (
    <Page
      layout="narrow"
      title="Sign-in required"
      subtitle="Select a trusted profile and sign in before using the main pages."
    >
      <Panel title="Next step" subtitle="Open Server Profiles to trust the server, finish setup, or sign in.">
        <Button icon={Server} accent="primary" onClick={() => navigateTo("profiles")}>
          Open Server Profiles
        </Button>
      </Panel>
    </Page>
  );
}
