import { expect, test } from "vitest";
import { redactServerAddresses } from "./redact";

test.each([
  ['for "HTTPS://tarn.example:8443/api?x=1" failed', 'for "[TARN server URL]" failed'],
  ["wss://a/b and 10.0.0.5:8443/api refused", "[TARN server URL] and [TARN server address] refused"],
  ["localhost:80, my-host.lan:65535.", "[TARN server address], [TARN server address]."],
  ["10.0.0.5 at line:12 or a.b:123456", "10.0.0.5 at line:12 or a.b:123456"],
])("masks %j", (text, masked) => {
  expect(redactServerAddresses(text)).toBe(masked);
});
