// Taking a child along: one child's data as one file ("Mia.klackerlo"), and reading such a
// file back. The file is the same from the host and from the browser, so a child can move
// between machines and between both settings.
//
// A file is checked as a whole first (size, nesting, JSON, format tag, version, its keys),
// then record by record with the records' own loading rules: a record that would lose
// anything on loading counts as damaged and stays out, the rest comes in. Whatever is refused
// is refused with one German sentence before anything is written.
import { istObjekt, Statistik, Tempo } from "../core/index.js";
import { EigeneTexte, VORLAGEN } from "../copytest/index.js";
import { Wachstum } from "../companion/index.js";
import { Fortschritt, LEKTIONEN } from "../lessons/index.js";
import { vorgaben, zusammenfuehren } from "../settings/index.js";
import type { KinderAblage } from "../storage/ablage.js";
import { type Kind, type Kinderliste, NAME_LAENGE } from "./kind.js";
import { neueKindId } from "./kindid.js";
import {
  ABSCHRIFTTEXT,
  EIGENE_TEXTE,
  EINSTELLUNGEN,
  FORTSCHRITT,
  KIND_SCHLUESSEL,
  LEKTION,
  MODUS,
  REKORD_APM,
  STATISTIK,
  TEMPO,
  WACHSTUM,
} from "../storage/schluessel.js";
import { entfernen, lesen, schreiben, type Speicher, wegschreibenAbwarten } from "../storage/speicher.js";

/** The format tag every child file carries. */
export const FORMAT = "klackerlo-kind";
/** The version of the file's form this program writes and reads. */
export const VERSION = 1;
/** The ending of a child file's name. */
export const ENDUNG = ".klackerlo";
/** The largest file that is read at all (4 MiB). */
export const GROESSTE_DATEI = 4 * 1024 * 1024;
/**
 * How deep a file may nest: as deep as the host's store files let a value nest, so that no
 * imported record could ever be one the store refuses to keep.
 */
export const TIEFSTE_SCHACHTELUNG = 512;

/** The sentences a refused file is answered with. */
export const ABGELEHNT = {
  keinJson: "Diese Datei lässt sich nicht lesen, sie ist keine Klackerlo-Datei.",
  fremd: "Diese Datei ist keine gesicherte Kinderdatei von Klackerlo.",
  neuer: "Diese Datei kommt von einer neueren Klackerlo-Version.",
  beschaedigt: "Diese Datei ist beschädigt und lässt sich nicht laden.",
  fremderSchluessel: "Diese Datei enthält Einträge, die nicht zu einem Kind gehören.",
  zuGross: "Diese Datei ist größer als 4 MB und damit keine Kinderdatei von Klackerlo.",
  zuTief: "Diese Datei ist zu tief verschachtelt, um sie zu laden.",
  nichtsLesbar: "In dieser Datei ist kein einziger Eintrag lesbar, sie ist beschädigt.",
} as const;

/** How a record is named when it was damaged and left out. */
const NAMEN: Readonly<Record<string, string>> = {
  [STATISTIK]: "die Fehlerstatistik",
  [TEMPO]: "die Tempostatistik",
  [FORTSCHRITT]: "der Lektionsfortschritt",
  [EIGENE_TEXTE]: "die eigenen Texte",
  [WACHSTUM]: "Mumpels Wachstum",
  [EINSTELLUNGEN]: "die Einstellungen",
  [REKORD_APM]: "der Tempo-Rekord",
  [LEKTION]: "die gewählte Lektion",
  [MODUS]: "der zuletzt geübte Bereich",
  [ABSCHRIFTTEXT]: "der gewählte Abschrifttext",
};

/** What a readable file brings: the child's name and stage and the records that pass. */
export interface KindInhalt {
  /** The name, trimmed and cut to the length a profile allows. */
  readonly name: string;
  /** The monster stage the file was exported with, 0 to 5. */
  readonly stufe: number;
  /** The records that load without loss, by key, in the order of the key list. */
  readonly daten: ReadonlyMap<string, string>;
  /** The keys of records that were damaged and left out. */
  readonly ausgelassen: readonly string[];
}

/** The outcome of reading a file: its content, or the sentence that refuses it. */
export type Gelesen = { readonly ok: true; readonly inhalt: KindInhalt } | { readonly ok: false; readonly satz: string };

/** Reads a value of the child's storage, possibly asynchronously. */
export type Leser = (schluessel: string) => string | null | Promise<string | null>;

/** The child's monster stage as the chooser shows it: the collected stage. */
function stufeAus(wachstum: string | null): number {
  return wachstum == null || wachstum === "" ? 0 : Wachstum.ausJson(wachstum).abgeholt;
}

/**
 * The file of one child: the format tag, the version, the export time, the name, the monster
 * stage and every stored key of the child with its value exactly as stored.
 */
export async function kindDateiBauen(name: string, lesenAus: Leser, jetzt: number = Date.now()): Promise<string> {
  const daten: Record<string, string> = {};
  for (const schluessel of KIND_SCHLUESSEL) {
    const wert = await lesenAus(schluessel);
    if (wert != null) daten[schluessel] = wert;
  }
  const datei = {
    format: FORMAT,
    version: VERSION,
    exportiert: new Date(jetzt).toISOString(),
    name,
    stufe: stufeAus(daten[WACHSTUM] ?? null),
    daten,
  };
  return JSON.stringify(datei, null, 2) + "\n";
}

/** The same, read from a storage at hand. */
export function kindDateiAus(name: string, speicher: Speicher, jetzt: number = Date.now()): Promise<string> {
  return kindDateiBauen(name, (schluessel) => lesen(speicher, schluessel), jetzt);
}

// Characters no file system or desktop takes well in a name, besides the control characters.
const UNSICHER = /[/\\:*?"<>|]/g;

function steuerzeichenErsetzen(text: string): string {
  let ergebnis = "";
  for (const c of text) ergebnis += c.charCodeAt(0) < 0x20 || c === "\u007f" ? "_" : c;
  return ergebnis;
}
// Names of devices that a Windows machine refuses for any file.
const GERAETE = /^(con|prn|aux|nul|com[1-9]|lpt[1-9])$/i;

/** The file name for a child: the name made safe for any file system, with the ending. */
export function dateiName(name: string): string {
  let sicher = steuerzeichenErsetzen(name.normalize("NFC"))
    .replace(UNSICHER, "_")
    .trim()
    // A leading dot would hide the file, trailing dots and spaces vanish on some systems.
    .replace(/^[.\s]+/, "")
    .replace(/[.\s]+$/, "");
  if (sicher === "" || /^_+$/.test(sicher)) sicher = "Kind";
  if (GERAETE.test(sicher)) sicher += "_";
  return sicher + ENDUNG;
}

/** The bytes a text takes as UTF-8. */
export function utf8Laenge(text: string): number {
  let bytes = 0;
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (c < 0x80) bytes += 1;
    else if (c < 0x800) bytes += 2;
    else if (c >= 0xd800 && c < 0xdc00 && i + 1 < text.length && (text.charCodeAt(i + 1) & 0xfc00) === 0xdc00) {
      bytes += 4;
      i++;
    } else bytes += 3;
  }
  return bytes;
}

/**
 * How deep objects and arrays nest in a JSON text, counted without parsing it: parsing and
 * every later walk over the value recurse once per level.
 */
export function schachtelung(text: string): number {
  let tiefe = 0;
  let tiefste = 0;
  let inText = false;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (inText) {
      if (c === "\\") i++;
      else if (c === '"') inText = false;
    } else if (c === '"') inText = true;
    else if (c === "{" || c === "[") tiefste = Math.max(tiefste, ++tiefe);
    else if (c === "}" || c === "]") tiefe--;
  }
  return tiefste;
}

function jsonOderNichts(text: string): { wert: unknown } | null {
  try {
    return { wert: JSON.parse(text) as unknown };
  } catch {
    return null;
  }
}

/**
 * True when everything of `gespeichert` comes through loading unchanged: every member of an
 * object is in the loaded object with the same value, arrays keep length and order, other
 * values are equal. Members the loading adds (defaults) do not matter.
 */
function verlustfrei(gespeichert: unknown, geladen: unknown): boolean {
  if (Array.isArray(gespeichert)) {
    return (
      Array.isArray(geladen) &&
      geladen.length === gespeichert.length &&
      gespeichert.every((wert, i) => verlustfrei(wert, geladen[i]))
    );
  }
  if (istObjekt(gespeichert)) {
    return (
      istObjekt(geladen) &&
      Object.keys(gespeichert).every(
        (name) => Object.prototype.hasOwnProperty.call(geladen, name) && verlustfrei(gespeichert[name], geladen[name]),
      )
    );
  }
  return Object.is(gespeichert, geladen) || (gespeichert === 0 && geladen === 0);
}

/** A record check: true when the stored text loads without losing or replacing anything. */
type Pruefung = (text: string) => boolean;

// A record written as JSON: it loads without loss when its own loading gives back all of it.
function jsonSatz(laden: (text: string, wert: unknown) => unknown): Pruefung {
  return (text) => {
    const gelesen = jsonOderNichts(text);
    if (gelesen == null) return false;
    const geladen = jsonOderNichts(JSON.stringify(laden(text, gelesen.wert)) ?? "");
    return geladen != null && verlustfrei(gelesen.wert, geladen.wert);
  };
}

const EIGENE_ID = /^eigen-[1-9][0-9]*$/;

// The checks by key, each after the rules its record loads by. A key of the child's that
// has no check here yet is taken as any text.
const PRUEFUNGEN: Readonly<Record<string, Pruefung>> = {
  [STATISTIK]: jsonSatz((text) => JSON.parse(Statistik.ausJson(text).alsJson())),
  [TEMPO]: jsonSatz((text) => JSON.parse(Tempo.ausJson(text).alsJson())),
  [FORTSCHRITT]: jsonSatz((text) => JSON.parse(Fortschritt.ausJson(text).alsJson())),
  [EIGENE_TEXTE]: jsonSatz((text) => JSON.parse(EigeneTexte.ausJson(text).alsJson())),
  [WACHSTUM]: jsonSatz((text) => JSON.parse(Wachstum.ausJson(text).alsJson())),
  // The settings have no loader of text of their own: their loading merges the stored
  // object over the defaults, and a stored value that is not an object gives the defaults.
  [EINSTELLUNGEN]: jsonSatz((_, wert) => (istObjekt(wert) ? zusammenfuehren(vorgaben(), wert) : vorgaben())),
  [REKORD_APM]: (text) => /^(0|[1-9][0-9]*)$/.test(text) && Number.isSafeInteger(Number(text)),
  [LEKTION]: (text) => LEKTIONEN.some((lektion) => lektion.id === text),
  [MODUS]: (text) => text === "frei" || text === "lektion" || text === "abschrift",
  // A remembered own text may have been deleted since; its id still has the own texts' form.
  [ABSCHRIFTTEXT]: (text) => VORLAGEN.some((vorlage) => vorlage.id === text) || EIGENE_ID.test(text),
};

/** The name a record goes by in the sentence that says it was left out. */
export function satzName(schluessel: string): string {
  return NAMEN[schluessel] ?? schluessel;
}

function aufzaehlen(teile: readonly string[]): string {
  if (teile.length <= 1) return teile.join("");
  return teile.slice(0, -1).join(", ") + " und " + teile[teile.length - 1];
}

/** The sentence after a successful import; it names every record that was left out. */
export function geladenSatz(inhalt: KindInhalt): string {
  if (inhalt.ausgelassen.length === 0) return inhalt.name + " ist geladen.";
  const teile = inhalt.ausgelassen.map(satzName);
  const verben = teile.length === 1 ? " war beschädigt und fehlt jetzt." : " waren beschädigt und fehlen jetzt.";
  return inhalt.name + " ist geladen, nur " + aufzaehlen(teile) + verben;
}

/**
 * Reads and checks a child file. Anything about the file as a whole refuses it; a record
 * that would not load without loss is left out and named, unless no record at all is left.
 */
export function kindDateiLesen(text: string): Gelesen {
  const nein = (satz: string): Gelesen => ({ ok: false, satz });
  if (utf8Laenge(text) > GROESSTE_DATEI) return nein(ABGELEHNT.zuGross);
  if (schachtelung(text) > TIEFSTE_SCHACHTELUNG) return nein(ABGELEHNT.zuTief);
  const gelesen = jsonOderNichts(text.charCodeAt(0) === 0xfeff ? text.slice(1) : text);
  if (gelesen == null || !istObjekt(gelesen.wert)) return nein(ABGELEHNT.keinJson);
  const datei = gelesen.wert;
  if (datei.format !== FORMAT) return nein(ABGELEHNT.fremd);
  const { version, name, stufe, daten } = datei;
  if (typeof version !== "number" || !Number.isInteger(version) || version < 1) return nein(ABGELEHNT.beschaedigt);
  if (version > VERSION) return nein(ABGELEHNT.neuer);
  if (typeof name !== "string" || name.trim() === "") return nein(ABGELEHNT.beschaedigt);
  if (typeof stufe !== "number" || !Number.isInteger(stufe) || stufe < 0 || stufe > 5) return nein(ABGELEHNT.beschaedigt);
  if (!istObjekt(daten)) return nein(ABGELEHNT.beschaedigt);
  const erlaubt = new Set<string>(KIND_SCHLUESSEL);
  if (Object.keys(daten).some((schluessel) => !erlaubt.has(schluessel))) return nein(ABGELEHNT.fremderSchluessel);
  for (const wert of Object.values(daten)) {
    if (typeof wert === "string" && schachtelung(wert) > TIEFSTE_SCHACHTELUNG) return nein(ABGELEHNT.zuTief);
  }

  const gut = new Map<string, string>();
  const ausgelassen: string[] = [];
  for (const schluessel of KIND_SCHLUESSEL) {
    if (!Object.prototype.hasOwnProperty.call(daten, schluessel)) continue;
    const wert = daten[schluessel];
    const pruefung = PRUEFUNGEN[schluessel];
    if (typeof wert === "string" && (pruefung == null || pruefung(wert))) gut.set(schluessel, wert);
    else ausgelassen.push(schluessel);
  }
  if (gut.size === 0 && ausgelassen.length > 0) return nein(ABGELEHNT.nichtsLesbar);
  return {
    ok: true,
    inhalt: { name: name.trim().slice(0, NAME_LAENGE), stufe, daten: gut, ausgelassen },
  };
}

/** The first child of the list with the file's name, which an import would meet. */
export function gleichnamig(liste: Kinderliste, inhalt: KindInhalt): Kind | undefined {
  return liste.kinder.find((kind) => kind.name === inhalt.name);
}

/** The question when a child of the file's name exists already. */
export function ersetzenFrage(name: string): string {
  return name + " gibt es schon. Ersetzen oder als neues Kind anlegen?";
}

/** How an import goes in: as a new child, or over an existing child of the same name. */
export type Einspielen = { readonly als: "neu" } | { readonly als: "ersetzen"; readonly kind: Kind };

/**
 * Puts a checked file into the storage. A new child gets a fresh id and its name and is added
 * to the list; replacing keeps the child's id and overwrites only that child's keys: keys the
 * file does not hold are removed, except records the file held damaged, which stay as they
 * were. The child's data is written back before the list, so the list never names a child
 * whose data is missing. Answers the child.
 */
export async function kindEinspielen(
  ablage: KinderAblage,
  liste: Kinderliste,
  inhalt: KindInhalt,
  wie: Einspielen,
  idGeber: () => string = neueKindId,
): Promise<Kind> {
  const neu = wie.als === "neu";
  const kind = wie.als === "neu" ? liste.anlegen(inhalt.name, idGeber) : wie.kind;
  try {
    const speicher = await ablage.kindOeffnen(kind.id);
    for (const schluessel of KIND_SCHLUESSEL) {
      const wert = inhalt.daten.get(schluessel);
      if (wert != null) schreiben(speicher, schluessel, wert);
      else if (!inhalt.ausgelassen.includes(schluessel)) entfernen(speicher, schluessel);
    }
    await wegschreibenAbwarten(speicher);
    if (neu) await ablage.kinderSchreiben(liste.alsJson());
  } catch (fehler) {
    // The list was not written: the new child must not linger in memory, or the next write
    // of the list would bring it in after all.
    if (neu) liste.entfernen(kind.id);
    throw fehler;
  }
  return kind;
}
