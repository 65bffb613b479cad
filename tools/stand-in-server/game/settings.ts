import { isDeepStrictEqual } from "node:util";
import { newPassword } from "../accounts/directory";
import type { Hub } from "../core/hub";
import { ApiError, type Caller } from "../core/router";
import type {
  ManagedStartupArgsDocumentResponse,
  ManagedStartupArgsValues,
  PendingChangeItem,
  ServerSettingsDocumentResponse,
} from "../records";
import { defaultGameValues, type GameValues } from "./default-settings";
import type { Installation } from "./installation";

interface Update<Values> {
  baseRevision: string;
  values: Values;
}

class Document<Values> {
  private version = 1;

  constructor(public values: Values) {}

  get revision(): string {
    return `rev-${this.version}`;
  }

  requireCurrent({ baseRevision }: Update<Values>): void {
    if (baseRevision !== this.revision) {
      throw new ApiError(409, "managed_settings_revision_conflict", "the settings have changed since they were read");
    }
  }

  /** Makes a new revision, as another editor would, and tells whether any value changed. */
  change(values: Partial<Values>): boolean {
    const before = this.values;
    this.values = { ...before, ...values };
    this.version += 1;
    return !isDeepStrictEqual(before, this.values);
  }
}

type SupervisionValues = { keepAlive: boolean; gracefulShutdownWaitSeconds: number };
type SettingsUpdate = { palworld: Update<GameValues>; managedServer: Update<SupervisionValues> };

const invalid = (reason: string) => new ApiError(400, "managed_settings_invalid", reason);

/** The three revisioned documents. */
export class Settings {
  readonly game = new Document<GameValues>({ ...defaultGameValues, adminPassword: newPassword() });
  readonly supervision = new Document<SupervisionValues>({ keepAlive: false, gracefulShutdownWaitSeconds: 30 });
  readonly startup = new Document<Required<ManagedStartupArgsValues>>({ publicLobby: false, extraArguments: [] });
  /** What the game has not read yet. A start clears it. */
  pending: PendingChangeItem[] = [];

  constructor(
    private readonly hub: Hub,
    private readonly installation: Installation,
  ) {
    const { router } = hub;
    router.add("GET /api/server/settings", ["config.view", "config.edit"], () => this.documents());
    router.add<SettingsUpdate>("POST /api/server/settings", "config.edit", ({ user, body }) => this.save(user, body));
    router.add("GET /api/server/startup-args", "config.view", () => this.startupDocument());
    router.add<Update<Settings["startup"]["values"]>>(
      "POST /api/server/startup-args",
      "config.edit",
      ({ user, body }) => {
        this.startup.requireCurrent(body);
        const stray = body.values.extraArguments.find((option) => !option.startsWith("-"));
        if (stray) throw invalid(`managed startup args invalid: the option ${stray} must begin with a hyphen`);
        this.saved(user, "startup_args", "Saved the startup options.", this.startup.change(body.values));
        return this.startupDocument();
      },
    );
  }

  startupDocument(): ManagedStartupArgsDocumentResponse {
    const { revision, values } = this.startup;
    const port = this.installation.hasSettingsFile ? Number(this.game.values.publicPort) : null;
    const derived = [...(values.publicLobby ? ["-publiclobby"] : []), ...(port === null ? [] : [`-port=${port}`])];
    return {
      revision,
      executablePath: this.installation.paths.executablePath ?? "",
      derivedPublicPort: port,
      values,
      launchPreview: [...derived, ...values.extraArguments],
    };
  }

  private documents(): ServerSettingsDocumentResponse {
    const { game, supervision, installation } = this;
    // The client looks for the code in the message, so it stands in both places.
    const code = "managed_settings_unavailable";
    if (!installation.hasSettingsFile) throw new ApiError(409, code, `no settings file yet (${code})`);
    return {
      palworld: { revision: game.revision, settingsPath: installation.paths.settingsPath ?? "", values: game.values },
      managedServer: { revision: supervision.revision, values: supervision.values },
    };
  }

  private save(actor: Caller, { palworld, managedServer }: SettingsUpdate): ServerSettingsDocumentResponse {
    this.game.requireCurrent(palworld);
    this.supervision.requireCurrent(managedServer);
    for (const key of ["publicPort", "restApiPort", "rconPort"]) {
      const port = Number(palworld.values[key] ?? this.game.values[key]);
      if (!Number.isInteger(port) || port < 1 || port > 65535) {
        throw invalid(`managed settings invalid: the value of ${key} must be between 1 and 65535`);
      }
    }
    this.supervision.change(managedServer.values);
    this.saved(actor, "settings", "Saved the server settings.", this.game.change(palworld.values));
    return this.documents();
  }

  private saved(actor: Caller, area: string, summary: string, needsStart: boolean): void {
    if (needsStart) this.pending = [...this.pending.filter((item) => item.area !== area), { area, summary }];
    this.hub.audit({ actor, action: `server.${area}_saved`, summary });
    this.hub.publishChanges();
  }
}
