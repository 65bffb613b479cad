import { create } from "zustand";
import {
  type ConnectionProbeResult,
  type ConnectionProfile,
  commandClient,
  type LoginResponse,
  read,
} from "../../bridge";
import { resetServerState } from "../serverState";
import { grants, type PermissionKey } from "./permissions";

interface SessionState {
  profiles: ConnectionProfile[];
  selectedProfileId: string | null;
  /** The last probe of the selected profile. */
  serverProbe: ConnectionProbeResult | null;
  /** Held in memory only. */
  loginResult: LoginResponse | null;
  /** When a recovery obtained `loginResult`; null when it came from the user or from start-up. */
  recoveredAt: number | null;
  /** Tells one sign-in from the next. A session renewed for the same operator goes on under the same number. */
  signIn: number;
}

/** What a call to the server is made with. */
export interface Session {
  profile: ConnectionProfile;
  accessToken: string;
  permissions: unknown;
  /** False for what a recovery started: its failure is reported, or restore and reload would chase each other. */
  mayRecover: boolean;
}

/** Loads that start this soon after a recovery count as started by it. No server issues tokens this short-lived. */
const wakeOfRecoveryMs = 15_000;

export const useSessionStore = create<SessionState>(() => ({
  profiles: [],
  selectedProfileId: null,
  serverProbe: null,
  loginResult: null,
  recoveredAt: null,
  signIn: 0,
}));

const findSelected = ({ profiles, selectedProfileId }: SessionState) =>
  profiles.find(({ id }) => id === selectedProfileId) ?? null;

export const selectedProfile = () => findSelected(useSessionStore.getState());

export function currentSession(): Session | null {
  const { loginResult, recoveredAt } = useSessionStore.getState();
  const profile = selectedProfile();
  if (!profile || !loginResult) return null;
  const mayRecover = recoveredAt === null || Date.now() - recoveredAt > wakeOfRecoveryMs;
  return { profile, accessToken: loginResult.accessToken, permissions: loginResult.permissions, mayRecover };
}

/** A new record after every reload of the profile list, even when nothing in it changed. */
export const useSelectedProfile = () => useSessionStore(findSelected);
export const useServerProbe = () => useSessionStore((state) => state.serverProbe);
export const useLoginResult = () => useSessionStore((state) => state.loginResult);
/** Null while signed out. */
export const useSignIn = () => useSessionStore((state) => (state.loginResult ? state.signIn : null));
export const useSignedIn = () => useSessionStore((state) => state.loginResult !== null && findSelected(state) !== null);

export const usePermission = (key: PermissionKey) =>
  useSessionStore((state) => grants(state.loginResult?.permissions, key));

export const hasPermission = (key: PermissionKey) => grants(useSessionStore.getState().loginResult?.permissions, key);

const readUser = read.record({ id: read.optionalText, username: read.optionalText });

/** The signed-in account, as far as the server has told. */
export const useCurrentUser = () => readUser(useLoginResult()?.user);

export const userIdOf = (loginResult: LoginResponse | null) => (loginResult ? readUser(loginResult.user).id : null);

/** Ends the sign-in on this side only: the saved session stays, and the server is told nothing. */
export function dropSession() {
  useSessionStore.setState({ loginResult: null, recoveredAt: null });
  resetServerState();
}

/** Probes the server and holds the result. */
export async function probeServer(profile: ConnectionProfile) {
  const serverProbe = await commandClient.probeServer(profile);
  // A probe of the record as it was before a save would put an outdated trust verdict on show.
  if (profile === selectedProfile()) useSessionStore.setState({ serverProbe });
  return serverProbe;
}

/** As `probeServer`, with null for a failure. */
export const probeProfile = (profile: ConnectionProfile) => probeServer(profile).catch(() => null);
