import type { MouseEvent } from "react";
import { commandClient } from "../bridge";
import { steamLookupUrl } from "./rules";

export function PlayerPlatformLink({ platformId }: { platformId: string | null }) {
  const text = platformId?.trim();
  if (!text) return "n/a";
  const url = steamLookupUrl(text);
  if (!url) return <bdi className="mono">{text}</bdi>;

  const open = (event: MouseEvent) => {
    event.preventDefault();
    commandClient.openExternalUrl(url).catch(() => {});
  };
  return (
    <a className="mono player-platform-link" href={url} target="_blank" rel="noopener noreferrer" onClick={open}>
      {text}
    </a>
  );
}
