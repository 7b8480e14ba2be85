// Every storage key the program uses. No other module spells a key.

/** Key of the error statistics (`Statistik`) in the child's storage. */
export const STATISTIK = "klackerlo:statistik:v1";
/** Key of the tempo statistics (`Tempo`) in the child's storage. */
export const TEMPO = "klackerlo:tempo:v1";
/** Key of the lesson progress (`Fortschritt`) in the child's storage. */
export const FORTSCHRITT = "klackerlo:fortschritt:v1";
/** Key of the child's own copy texts (`EigeneTexte`). */
export const EIGENE_TEXTE = "klackerlo:eigenetexte:v1";
/** Key of the monster's growth (`Wachstum`). */
export const WACHSTUM = "klackerlo:wachstum:v1";
/** Key of the child's settings (`Einstellungen`). */
export const EINSTELLUNGEN = "klackerlo:einstellungen:v1";
/** Key of the best speed in keystrokes per minute, a whole number as text. */
export const REKORD_APM = "klackerlo:rekord-apm:v1";
/** Key of the id of the current lesson. */
export const LEKTION = "klackerlo:lektion:v1";
/** Key of the last practice area: "frei", "lektion" or "abschrift". */
export const MODUS = "klackerlo:modus:v1";
/** Key of the id of the chosen copy text. */
export const ABSCHRIFTTEXT = "klackerlo:abschrifttext:v1";
/** Key of the practice over time (`Verlauf`) in the child's storage. */
export const VERLAUF = "klackerlo:verlauf:v1";
/** Key of the profile list (`Kinderliste`) in the profile-list store. */
export const KINDER = "klackerlo:kinder:v1";
/** Session key: id of the child of this session. */
export const AKTIVES_KIND = "klackerlo:aktives-kind";
/** Session key: "1" while the chooser must be shown at the next start. */
export const AUSWAHL_ZEIGEN = "klackerlo:auswahl-zeigen";

/** The record keys that live in a child's storage, in the order of the key table. */
export const KIND_SCHLUESSEL = [
  STATISTIK,
  TEMPO,
  FORTSCHRITT,
  EIGENE_TEXTE,
  WACHSTUM,
  EINSTELLUNGEN,
  REKORD_APM,
  LEKTION,
  MODUS,
  ABSCHRIFTTEXT,
  VERLAUF,
] as const;

/**
 * The ten record keys that existed before child profiles, in the order they are taken over.
 * Back then they lived in the page's local storage exactly like this, without a child's id.
 */
export const ALTE_SCHLUESSEL = [
  EINSTELLUNGEN,
  FORTSCHRITT,
  EIGENE_TEXTE,
  STATISTIK,
  TEMPO,
  WACHSTUM,
  REKORD_APM,
  LEKTION,
  MODUS,
  ABSCHRIFTTEXT,
] as const;

/** Every key the program writes begins with this prefix. */
export const PRAEFIX = "klackerlo:";

/** In local storage, a child's keys begin with this prefix, then the id and a colon. */
export const KIND_PRAEFIX = "klackerlo:kind:";
