// Data from before child profiles existed: the plain record keys in local storage.
import { ALTE_SCHLUESSEL } from "./schluessel.js";
import { entfernen, lesen, lokalerSpeicher, schreiben, type Speicher } from "./speicher.js";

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
