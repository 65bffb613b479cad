import { Folder } from "lucide-react";
import { useServerSnapshot } from "../../runtime";
import { IconButton, TextField, usePermission } from "../../shell";
import { browseManagedPath, updateManagedPaths } from "./actions";
import type { RootKey } from "./draft";
import { installRootNote, pathInputClass, steamCmdRootNote } from "./paths";
import { useSetupDraft } from "./store";

const fields = {
  installRoot: { label: "Install root", noun: "install root", example: "D:\\Palworld\\Server", note: installRootNote },
  steamCmdRoot: { label: "SteamCMD root", noun: "SteamCMD root", example: "D:\\SteamCMD", note: steamCmdRootNote },
};

export function RootField({ root }: { root: RootKey }) {
  const { label, noun, example, note } = fields[root];
  const draft = useSetupDraft();
  const snapshot = useServerSnapshot();
  const disabled = !usePermission("config.edit");

  return (
    <TextField
      className={pathInputClass(draft, snapshot, root)}
      name={root}
      label={label}
      hint={note(draft, snapshot)}
      placeholder={example}
      value={draft.managedPaths[root]}
      disabled={disabled}
      onChange={(path) => updateManagedPaths(root, path)}
      actions={
        <IconButton
          icon={Folder}
          accent="folder"
          label={`Browse ${noun}`}
          disabled={disabled}
          onClick={() => browseManagedPath(root, `Select ${noun}`)}
        />
      }
    />
  );
}
