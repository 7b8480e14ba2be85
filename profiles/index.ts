// The pure part of profiles and storage: interface, keys, in-memory and batched storages,
// the profile list and the takeover of old data.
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
export { ID_LAENGE, ID_ZEICHEN, neueKindId, sichereZufallsBytes, type ZufallsBytes } from "./kindid.js";
export { Kind, Kinderliste, NAME_LAENGE } from "./kind.js";
export { kindBild, type KindLeser } from "./kindbild.js";
