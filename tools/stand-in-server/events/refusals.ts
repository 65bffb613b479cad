import { ApiError } from "../core/router";

export function refuseField(field: string, message: string): never {
  const error = new ApiError(400, "validation_failed", "one or more fields are invalid");
  throw Object.assign(error, { fieldErrors: { [field]: message } });
}

export function requireRevision(stored: { revision: number }, baseRevision: number, what: string): void {
  if (stored.revision === baseRevision) return;
  const fieldErrors = {
    baseRevision: `This ${what} was changed by someone else. Refresh to load the newest revision.`,
  };
  throw Object.assign(new ApiError(409, "revision_conflict", "the revision is stale"), { fieldErrors });
}
