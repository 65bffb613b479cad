import { Plus, Save, Server, Trash2 } from "lucide-react";
import {
  Button,
  classNames,
  EmptyState,
  Form,
  MetaGrid,
  MetaItem,
  Page,
  Panel,
  TextField,
  useSelectedProfile,
  useSessionStore,
} from "../shell";
import { saveProfile, selectProfile, startNewProfile } from "./actions";
import { editProfileDraft, openProfileDeleteDialog, useProfilesStore } from "./store";
import "./profiles.css";

function ProfileList() {
  const profiles = useSessionStore((state) => state.profiles);
  const selected = useSelectedProfile();

  return (
    <Panel title="Profiles">
      {profiles.length === 0 ? (
        <EmptyState icon={Server}>No profiles saved yet.</EmptyState>
      ) : (
        <ul className="record-list profile-list">
          {profiles.map((profile) => (
            <li key={profile.id}>
              <button
                type="button"
                className={classNames("record-item", "profile-item", profile === selected && "active")}
                aria-current={profile === selected}
                onClick={() => selectProfile(profile)}
              >
                <strong className="profile-item-label">{profile.label}</strong>
                <span className="profile-item-url muted small">{profile.baseUrl}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
      {selected && (
        <div className="button-row">
          <Button variant="secondary" icon={Plus} accent="success" onClick={startNewProfile}>
            New profile
          </Button>
          <Button variant="danger" icon={Trash2} accent="danger" onClick={() => openProfileDeleteDialog(selected)}>
            Delete selected profile
          </Button>
        </div>
      )}
    </Panel>
  );
}

function ProfileEditor() {
  const draft = useProfilesStore((state) => state.profileDraft);

  return (
    <Panel title="Profile editor">
      <Form onSubmit={saveProfile}>
        <TextField label="Profile label" value={draft.label} onChange={(label) => editProfileDraft({ label })} />
        <TextField
          label="Server base URL"
          value={draft.baseUrl}
          onChange={(baseUrl) => editProfileDraft({ baseUrl })}
        />
        <MetaGrid>
          <MetaItem label="Pinned fingerprint">
            <code className="fingerprint">{draft.pinnedServerIdentity ?? "not trusted yet"}</code>
          </MetaItem>
        </MetaGrid>
        <div className="button-row">
          <Button type="submit" icon={Save} accent="success">
            Save profile
          </Button>
        </div>
      </Form>
    </Panel>
  );
}

export function ServerProfilesPage() {
  return (
    <Page
      title="Server Profiles"
      subtitle="Save server profiles, trust the server identity, and complete sign-in or first-time setup."
    >
      <div className="grid profiles-grid">
        <ProfileList />
        <ProfileEditor />
      </div>
    </Page>
  );
}
