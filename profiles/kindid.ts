// Fresh ids for children's profiles.

/** The characters an id is made of. */
export const ID_ZEICHEN = "abcdefghijklmnopqrstuvwxyz0123456789";

/** Number of characters of an id. */
export const ID_LAENGE = 10;

/** A source of random bytes: `anzahl` bytes in a new array. */
export type ZufallsBytes = (anzahl: number) => Uint8Array;

/** The platform's cryptographically secure random source (page and Node alike). */
export function sichereZufallsBytes(anzahl: number): Uint8Array {
  const krypto = (globalThis as { crypto?: { getRandomValues(feld: Uint8Array): Uint8Array } }).crypto;
  if (krypto == null) throw new Error("Kein sicherer Zufall verfügbar");
  return krypto.getRandomValues(new Uint8Array(anzahl));
}

/** A new id of ten characters; each random byte picks its character modulo 36. */
export function neueKindId(zufall: ZufallsBytes = sichereZufallsBytes): string {
  let id = "";
  for (const byte of zufall(ID_LAENGE)) id += ID_ZEICHEN[byte % ID_ZEICHEN.length];
  return id;
}
