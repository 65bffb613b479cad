import type { ManagedStartupArgsDocumentResponse, ManagedStartupArgsValues } from "../../bridge";

export const defaultStartupArgsValues = (): ManagedStartupArgsValues => ({ publicLobby: false, extraArguments: [] });

export const parseExtraArguments = (text: string) =>
  text
    .split("\n")
    .map((line) => line.trim())
    .filter((line) => line !== "");

/** Follows the edits, which the preview inside the document cannot. */
export const launchArgumentsPreview = (
  { derivedPublicPort }: Pick<ManagedStartupArgsDocumentResponse, "derivedPublicPort">,
  { publicLobby }: Pick<ManagedStartupArgsValues, "publicLobby">,
  extraArgumentsText: string,
) => [
  ...(publicLobby ? ["-publiclobby"] : []),
  ...(derivedPublicPort === null ? [] : [`-port=${derivedPublicPort}`]),
  ...parseExtraArguments(extraArgumentsText),
];
