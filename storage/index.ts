// The storage: the key-value interface every record is stored through and the active storage,
// every storage key, the in-memory and batched storages, both backends' common interface, the
// file backend over the host's store client and the takeover of data from before profiles.
// It depends on nothing of the program above it, so every record's module may import it.
export * from "./speicher.js";
export * from "./schluessel.js";
export { ZwischenSpeicher } from "./zwischenspeicher.js";
export { KindSpeicher, kindPraefix } from "./kindspeicher.js";
export type { KinderAblage, Store, StoreClient, StoreOptions } from "./ablage.js";
export { storeOptionen } from "./ablage.js";
export {
  DateiAblage,
  DateiKindSpeicher,
  kindDateiname,
  LISTEN_DATEI,
  WARTEZEIT_MS,
  type DateiUmgebung,
  type Wecker,
} from "./dateiablage.js";
export { FEHLSCHLAEGE_BIS_MELDUNG, SPEICHERFEHLER_SATZ } from "./dateiablage.js";
export { imHost } from "./host.js";
export { altdatenSichernUndUebernehmen, altdatenUebernehmen, altdatenVorhanden } from "./altdaten.js";
