const url = /\b(?:https?|wss?):\/\/[^\s"'<>]+/gi;
// A dotted IPv4 address is one case of the dot-joined labels.
const hostWithPort = /\b(?:localhost|[a-z0-9-]+(?:\.[a-z0-9-]+)+):\d{2,5}\b(?:\/[^\s"'<>]*)?/gi;

/** Masks the server's address in a failure text, which people paste into public help channels. */
export const redactServerAddresses = (text: string) =>
  text.replace(url, "[TARN server URL]").replace(hostWithPort, "[TARN server address]");
