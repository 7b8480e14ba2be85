/**
 * How a recording falls silent: a voice that stops in the middle of its sound clicks. The
 * measure is taken on decoded samples, so the recording script and the medium checks judge
 * the file the way a player hears it.
 */

/** Below this level (dBFS) a sample counts as silence. */
export const STILLE_DB = -60;
/** The stretch before the last sound that is measured, in seconds. */
export const AUSKLANG_S = 0.01;
/** The highest peak (dBFS) that stretch may have: above it the sound stops abruptly. */
export const AUSKLANG_GRENZE_DB = -30;

/**
 * The peak in dBFS of the `AUSKLANG_S` before the last sample above `STILLE_DB`; -Infinity
 * for a recording that is silent throughout. `proben` are 16-bit samples of one channel.
 */
export function ausklangSpitze(proben: Int16Array, abtastrate: number): number {
  const schwelle = 32768 * 10 ** (STILLE_DB / 20);
  let letzte = proben.length - 1;
  while (letzte >= 0 && Math.abs(proben[letzte] ?? 0) <= schwelle) letzte--;
  if (letzte < 0) return -Infinity;
  const anfang = Math.max(0, letzte - Math.round(AUSKLANG_S * abtastrate));
  let spitze = 0;
  for (let i = anfang; i < letzte; i++) spitze = Math.max(spitze, Math.abs(proben[i] ?? 0));
  return spitze === 0 ? -Infinity : 20 * Math.log10(spitze / 32768);
}

/** 16-bit samples from raw little-endian bytes, as a decoder writes them to its output. */
export function probenAus(roh: Uint8Array): Int16Array {
  const sicht = new DataView(roh.buffer, roh.byteOffset, roh.byteLength);
  const proben = new Int16Array(Math.floor(roh.byteLength / 2));
  for (let i = 0; i < proben.length; i++) proben[i] = sicht.getInt16(i * 2, true);
  return proben;
}
