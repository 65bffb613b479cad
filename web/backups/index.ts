export { reloadBackupsQuietly } from "./loading";
export { backupsPage } from "./pages";
