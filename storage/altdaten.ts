// Data from before child profiles existed: the plain record keys in local storage.
import { ALTE_SCHLUESSEL } from "./schluessel.js";
import {
  entfernen,
  lesen,
  lokalerSpeicher,
  nochAusstehend,
  schreiben,
  type Speicher,
  wegschreibenAbwarten,
} from "./speicher.js";

/** True when the source holds a value under at least one of the old record keys. */
export function altdatenVorhanden(quelle: Speicher = lokalerSpeicher()): boolean {
  return ALTE_SCHLUESSEL.some((schluessel) => lesen(quelle, schluessel) != null);
}

/**
 * Copies the old record keys from the source into the target and returns how many were copied.
 * A key leaves the source only once the target holds it.
 */
export function altdatenUebernehmen(ziel: Speicher, quelle: Speicher = lokalerSpeicher()): number {
  let anzahl = 0;
  for (const schluessel of ALTE_SCHLUESSEL) {
    const wert = lesen(quelle, schluessel);
    if (wert == null) continue;
    schreiben(ziel, schluessel, wert);
    anzahl += 1;
  }
  for (const schluessel of ALTE_SCHLUESSEL) {
    if (lesen(ziel, schluessel) != null) entfernen(quelle, schluessel);
  }
  return anzahl;
}

/**
 * The takeover into a storage that writes back later, such as a child's store file: the old
 * keys leave the source only once the target has saved them, so a crash right after the first
 * start cannot lose them. When the write-back fails they stay in the source as well.
 */
export async function altdatenSichernUndUebernehmen(
  ziel: Speicher,
  quelle: Speicher = lokalerSpeicher(),
): Promise<number> {
  const spaeter: string[] = [];
  const aufschieben: Speicher = {
    getItem: (schluessel) => quelle.getItem(schluessel),
    setItem: (schluessel, wert) => quelle.setItem(schluessel, wert),
    removeItem: (schluessel) => void spaeter.push(schluessel),
  };
  const anzahl = altdatenUebernehmen(ziel, aufschieben);
  await wegschreibenAbwarten(ziel);
  if (!nochAusstehend(ziel)) for (const schluessel of spaeter) entfernen(quelle, schluessel);
  return anzahl;
}
