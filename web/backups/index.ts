export { BackupsPage } from "./BackupsPage";
export { reloadBackupsQuietly } from "./loading";
