import { FolderOpen } from "lucide-react";
import { Children } from "react";
import { useServerSnapshot } from "../../runtime";
import { Button, normalizeWindowsPath, openLocalPathWithNotice, Panel } from "../../shell";
import { parentFolder } from "./paths";

const entries = [
  { key: "installRoot", label: "Install root", missing: "Not set", folderOf: (path: string) => path },
  { key: "executablePath", label: "Executable", missing: "Not available yet", folderOf: parentFolder },
  { key: "settingsPath", label: "Settings", missing: "Not available yet", folderOf: parentFolder },
  { key: "logPath", label: "Logs", missing: "Not available yet", folderOf: parentFolder },
] as const;

/** Lets a long path wrap after a separator rather than within a name. */
const breakable = (path: string) =>
  Children.map(path.split(/(?<=[\\/])/), (part) => (
    <>
      {part}
      <wbr />
    </>
  ));

export function ServerPaths() {
  const paths = useServerSnapshot()?.managedPaths;
  if (!paths) return null;

  return (
    <Panel title={<span className="eyebrow">Server paths</span>} className="install-paths">
      <ul>
        {entries.map(({ key, label, missing, folderOf }) => {
          const path = paths[key] ?? "";
          return (
            <li key={key}>
              <div>
                <p className="muted small">{label}</p>
                <strong>{breakable(normalizeWindowsPath(path) || missing)}</strong>
              </div>
              <Button
                variant="ghost"
                size="small"
                icon={FolderOpen}
                accent="folder-open"
                title="Open folder"
                aria-label={`Open ${label.toLowerCase()} folder`}
                disabled={path === ""}
                onClick={() => openLocalPathWithNotice(folderOf(path))}
              >
                Open folder
              </Button>
            </li>
          );
        })}
      </ul>
    </Panel>
  );
}
