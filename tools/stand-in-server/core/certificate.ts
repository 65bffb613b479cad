import { generateKeyPairSync, randomBytes, sign, X509Certificate } from "node:crypto";

export interface Certificate {
  key: string;
  cert: string;
  /** SHA-256 of the DER bytes in lower-case hexadecimal: what a profile pins. */
  fingerprint: string;
}

const tag = { integer: 0x02, bits: 0x03, oid: 0x06, text: 0x0c, time: 0x18, sequence: 0x30, set: 0x31 };

function der(type: number, ...parts: Buffer[]): Buffer {
  const content = Buffer.concat(parts);
  const size = content.length;
  const length = size < 0x80 ? [size] : size < 0x100 ? [0x81, size] : [0x82, size >> 8, size & 0xff];
  return Buffer.concat([Buffer.from([type, ...length]), content]);
}

const ecdsaWithSha256 = der(tag.sequence, der(tag.oid, Buffer.from("2a8648ce3d040302", "hex")));
const commonName = der(tag.oid, Buffer.from("550403", "hex"));
const name = der(tag.sequence, der(tag.set, der(tag.sequence, commonName, der(tag.text, Buffer.from("localhost")))));

function daysFromNow(days: number): Buffer {
  const digits = new Date(Date.now() + days * 86_400_000).toISOString().replace(/\D/g, "");
  return der(tag.time, Buffer.from(`${digits.slice(0, 14)}Z`));
}

/** A new self-signed certificate. Node can read certificates but not make them, so the DER is written here. */
export function makeCertificate(): Certificate {
  const { publicKey, privateKey } = generateKeyPairSync("ec", { namedCurve: "P-256" });
  const signed = der(
    tag.sequence,
    der(tag.integer, Buffer.from([1]), randomBytes(8)),
    ecdsaWithSha256,
    name,
    der(tag.sequence, daysFromNow(-1), daysFromNow(365)),
    name,
    publicKey.export({ type: "spki", format: "der" }),
  );
  const signature = der(tag.bits, Buffer.from([0]), sign("sha256", signed, privateKey));
  const certificate = new X509Certificate(der(tag.sequence, signed, ecdsaWithSha256, signature));
  return {
    key: privateKey.export({ type: "pkcs8", format: "pem" }).toString(),
    cert: certificate.toString(),
    fingerprint: certificate.fingerprint256.replaceAll(":", "").toLowerCase(),
  };
}
