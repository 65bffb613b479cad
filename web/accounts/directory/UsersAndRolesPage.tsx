import { RefreshCw } from "lucide-react";
import { AppNotice, Button, Page, useBusy } from "../../shell";
import { loadUsersAndRoles, useDirectoryLoad } from "./actions";
import { BootstrapOwnerPanel } from "./BootstrapOwnerPanel";
import { RolesPanel } from "./RolesPanel";
import { useDirectory } from "./store";
import { UsersPanel } from "./UsersPanel";
import "./directory.css";

export function UsersAndRolesPage() {
  const loading = useBusy("rbac-refresh");
  const loadFailure = useDirectory((state) => state.loadFailure);
  useDirectoryLoad();

  return (
    <Page
      eyebrow="Access control"
      title="Users, roles, and bootstrap-owner safety"
      subtitle="TARN now stores full RBAC users and roles. The temporary Operators compatibility API only reflects Owner-role accounts."
      actions={
        <Button variant="secondary" icon={RefreshCw} accent="info" disabled={loading} onClick={loadUsersAndRoles}>
          {loading ? "Refreshing..." : "Refresh"}
        </Button>
      }
    >
      {loadFailure && (
        <AppNotice
          tone="error"
          message={
            <>
              <strong>Users and roles not loaded.</strong> {loadFailure}
            </>
          }
        />
      )}
      <BootstrapOwnerPanel />
      <div className="grid">
        <UsersPanel />
        <RolesPanel />
      </div>
    </Page>
  );
}
