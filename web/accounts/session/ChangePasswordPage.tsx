import { Lock, Users } from "lucide-react";
import {
  Button,
  Form,
  MetaGrid,
  MetaItem,
  navigateTo,
  Page,
  Panel,
  TextField,
  useBusy,
  useCurrentUser,
  useSelectedProfile,
  useSignedIn,
} from "../../shell";
import { changePassword, usePasswordChange } from "./actions";

const fields = [
  { key: "currentPassword", label: "Current password", autoComplete: "current-password" },
  { key: "newPassword", label: "New password", autoComplete: "new-password" },
  { key: "confirmation", label: "Confirm new password", autoComplete: "new-password" },
] as const;

export function ChangePasswordPage() {
  const profile = useSelectedProfile();
  const { username } = useCurrentUser();
  const signedIn = useSignedIn();
  const values = usePasswordChange();
  // The change ends the session and clears the fields: what they sent is all that they keep.
  const changing = useBusy("change-password");

  return (
    <Page
      title="Change Password"
      subtitle="Change the current operator password, then sign back in with the updated credentials."
    >
      <Panel title="Password management">
        <MetaGrid className="meta-grid-inline">
          <MetaItem label="Selected profile">{profile?.label ?? "none selected"}</MetaItem>
          <MetaItem label="Current operator">{username ?? "not signed in"}</MetaItem>
        </MetaGrid>
        <Form onSubmit={changePassword}>
          <div className="settings-grid">
            {fields.map(({ key, ...field }) => (
              <TextField
                key={key}
                type="password"
                {...field}
                readOnly={changing}
                value={values[key]}
                onChange={(value) => usePasswordChange.setState({ [key]: value })}
              />
            ))}
          </div>
          <p className="muted small">
            Changing the password revokes the saved session for this profile, so you will sign in again with the new
            password afterward.
          </p>
          <div className="button-row">
            <Button type="submit" icon={Lock} accent="warning" disabled={!signedIn}>
              Change password
            </Button>
            <Button
              variant="secondary"
              icon={Users}
              accent="info"
              disabled={!signedIn}
              onClick={() => navigateTo("operators")}
            >
              Back to Operators
            </Button>
          </div>
        </Form>
      </Panel>
    </Page>
  );
}
