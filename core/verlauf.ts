// Practice over time: per calendar day and area, how much was practised and how well.

import { istAnzahl, istObjekt, istZahlAbNull, jsonLesen } from "./gespeichert.js";
import { VERLAUF } from "../storage/schluessel.js";
import { type Speicher, aktiverSpeicher, entfernen, lesen, schreiben } from "../storage/speicher.js";

/** One evaluated run, as the free sheet, a lesson series or a copy test hands it over. */
export interface Auswertung {
  /** "frei", a lesson's id, or "abschrift". */
  readonly bereich: string;
  /** The run's duration in milliseconds. */
  readonly dauerMs: number;
  readonly anschlaege: number;
  readonly fehler: number;
  /** Keystrokes per minute. */
  readonly apm: number;
  /** The grade of a passed copy test; none otherwise. */
  readonly note?: number | null;
}

/** The sums of one area over one day, or over one month once merged. */
export interface Tageswerte {
  /** Evaluated runs. */
  laeufe: number;
  /** Practised milliseconds, whole. */
  ms: number;
  anschlaege: number;
  fehler: number;
  /** The day's best speed, keystrokes per minute to one decimal. */
  besteApm: number;
  /** The day's best copy grade (the lowest number); none without a passed copy. */
  besteNote: number | null;
}

/** A month of merged days: the sums, and which days of the month were practised (bit 0 for the 1st). */
export interface Monatswerte extends Tageswerte {
  tage: number;
}

/** Days keep their own entry for this many months back from the newest day; older months are merged. */
export const VERLAUF_MONATE_TAEGLICH = 24;

const BEREICH = /^[a-z][a-z0-9-]{0,39}$/;
const TAG = /^(\d{4})-(\d{2})-(\d{2})$/;
const MONAT = /^(\d{4})-(\d{2})$/;

function zweistellig(n: number): string {
  return n < 10 ? "0" + n : String(n);
}

/** The local calendar day of a timestamp as "2026-12-31"; none outside the years 1000 to 9999. */
export function tagFuer(jetzt: number): string | null {
  const datum = new Date(jetzt);
  const jahr = datum.getFullYear();
  if (!Number.isFinite(jahr) || jahr < 1000 || jahr > 9999) return null;
  return `${jahr}-${zweistellig(datum.getMonth() + 1)}-${zweistellig(datum.getDate())}`;
}

/** The number of days of a month (1 to 12). */
export function tageImMonat(jahr: number, monat: number): number {
  return new Date(jahr, monat, 0).getDate();
}

/** True for a real calendar day written as "2026-12-31". */
export function istTag(text: string): boolean {
  const teile = TAG.exec(text);
  if (teile == null) return false;
  const [jahr, monat, tag] = [Number(teile[1]), Number(teile[2]), Number(teile[3])];
  return jahr >= 1000 && monat >= 1 && monat <= 12 && tag >= 1 && tag <= tageImMonat(jahr, monat);
}

function istMonat(text: string): boolean {
  const teile = MONAT.exec(text);
  return teile != null && Number(teile[1]) >= 1000 && Number(teile[2]) >= 1 && Number(teile[2]) <= 12;
}

/** The months before which days are merged, seen from a day: 24 months back, as "2024-12". */
function verdichtungsgrenze(tag: string): string {
  const jahr = Number(tag.slice(0, 4));
  const monat = Number(tag.slice(5, 7));
  return `${String(jahr - VERLAUF_MONATE_TAEGLICH / 12).padStart(4, "0")}-${zweistellig(monat)}`;
}

function leereWerte(): Tageswerte {
  return { laeufe: 0, ms: 0, anschlaege: 0, fehler: 0, besteApm: 0, besteNote: null };
}

function besser(a: number | null, b: number | null): number | null {
  if (a == null) return b;
  if (b == null) return a;
  return Math.min(a, b);
}

// Every sum is of whole numbers and every best value a maximum or minimum, so the order of
// bookings and merges never changes a result, not even in its last bit.
function dazu(ziel: Tageswerte, werte: Tageswerte): void {
  ziel.laeufe += werte.laeufe;
  ziel.ms += werte.ms;
  ziel.anschlaege += werte.anschlaege;
  ziel.fehler += werte.fehler;
  ziel.besteApm = Math.max(ziel.besteApm, werte.besteApm);
  ziel.besteNote = besser(ziel.besteNote, werte.besteNote);
}

function ganz(wert: number): number {
  return Number.isFinite(wert) && wert > 0 ? Math.round(wert) : 0;
}

// A run as the sums it adds; nonsense from a caller (negative, not finite) counts as nothing.
function werteAus(auswertung: Auswertung): Tageswerte {
  const anschlaege = ganz(auswertung.anschlaege);
  const note = auswertung.note;
  return {
    laeufe: 1,
    ms: ganz(auswertung.dauerMs),
    anschlaege,
    fehler: Math.min(anschlaege, ganz(auswertung.fehler)),
    besteApm: Number.isFinite(auswertung.apm) && auswertung.apm > 0 ? Math.round(auswertung.apm * 10) / 10 : 0,
    besteNote: note != null && Number.isInteger(note) && note >= 1 && note <= 6 ? note : null,
  };
}

function werteLesen(wert: unknown, monat: boolean): Monatswerte | undefined {
  if (!Array.isArray(wert) || wert.length !== (monat ? 7 : 6)) return undefined;
  const [laeufe, ms, anschlaege, fehler, besteApm, besteNote, tage] = wert as unknown[];
  if (!istAnzahl(laeufe) || !istAnzahl(ms) || !istAnzahl(anschlaege) || !istAnzahl(fehler) || !istZahlAbNull(besteApm)) {
    return undefined;
  }
  // More errors than keystrokes would put an accuracy below zero.
  if (fehler > anschlaege) return undefined;
  if (besteNote !== null && !(Number.isInteger(besteNote) && (besteNote as number) >= 1 && (besteNote as number) <= 6)) {
    return undefined;
  }
  if (monat && !(Number.isInteger(tage) && (tage as number) >= 1 && (tage as number) <= 0x7fffffff)) return undefined;
  return { laeufe, ms, anschlaege, fehler, besteApm, besteNote: besteNote as number | null, tage: monat ? (tage as number) : 0 };
}

function tupel(werte: Tageswerte): (number | null)[] {
  return [werte.laeufe, werte.ms, werte.anschlaege, werte.fehler, werte.besteApm, werte.besteNote];
}

function sortiert<T>(karte: ReadonlyMap<string, T>): [string, T][] {
  return [...karte].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
}

function bereicheText<T extends Tageswerte>(bereiche: ReadonlyMap<string, T>, monat: boolean): string {
  const teile = sortiert(bereiche).map(([bereich, w]) => {
    const werte = monat ? [...tupel(w), (w as unknown as Monatswerte).tage] : tupel(w);
    return `${JSON.stringify(bereich)}:${JSON.stringify(werte)}`;
  });
  return `{${teile.join(",")}}`;
}

function zeitenText<T extends Tageswerte>(zeiten: ReadonlyMap<string, Map<string, T>>, monat: boolean): string {
  return `{${sortiert(zeiten)
    .map(([zeit, bereiche]) => `${JSON.stringify(zeit)}:${bereicheText(bereiche, monat)}`)
    .join(",")}}`;
}

/**
 * A child's practice over time: one entry per day and area, days older than two years merged
 * into one entry per month, and the day each lesson was first passed.
 */
export class Verlauf {
  /** Per day ("2026-12-31"), per area. */
  readonly tage = new Map<string, Map<string, Tageswerte>>();
  /** Per merged month ("2024-11"), per area. */
  readonly monate = new Map<string, Map<string, Monatswerte>>();
  /** Per lesson id, the day it was first passed. */
  readonly geschafft = new Map<string, string>();

  /** Adds an evaluated run to its area's entry on the local calendar day of `jetzt`. */
  buchen(auswertung: Auswertung, jetzt: number = Date.now()): void {
    const tag = tagFuer(jetzt);
    if (tag == null || !BEREICH.test(auswertung.bereich)) return;
    const werte = werteAus(auswertung);
    const grenze = verdichtungsgrenze(this.neuesterTag(tag));
    // A day that is already old enough (the clock went back) goes straight into its month.
    if (tag.slice(0, 7) < grenze) this.inMonat(tag, auswertung.bereich, werte);
    else {
      let bereiche = this.tage.get(tag);
      if (bereiche === undefined) {
        bereiche = new Map();
        this.tage.set(tag, bereiche);
      }
      let ziel = bereiche.get(auswertung.bereich);
      if (ziel === undefined) {
        ziel = leereWerte();
        bereiche.set(auswertung.bereich, ziel);
      }
      dazu(ziel, werte);
    }
    this.verdichten(grenze);
  }

  /** Notes the day of `jetzt` as the day a lesson was first passed, unless an earlier one is known. */
  geschafftBuchen(lektionId: string, jetzt: number = Date.now()): void {
    const tag = tagFuer(jetzt);
    if (tag == null || !BEREICH.test(lektionId)) return;
    const vorher = this.geschafft.get(lektionId);
    if (vorher === undefined || tag < vorher) this.geschafft.set(lektionId, tag);
  }

  /** Practice days in all: every day entry and every practised day of a merged month. */
  get uebungstage(): number {
    let anzahl = this.tage.size;
    for (const bereiche of this.monate.values()) {
      let maske = 0;
      for (const werte of bereiche.values()) maske |= werte.tage;
      for (; maske !== 0; maske &= maske - 1) anzahl++;
    }
    return anzahl;
  }

  private neuesterTag(tag: string): string {
    let neuester = tag;
    for (const t of this.tage.keys()) if (t > neuester) neuester = t;
    return neuester;
  }

  private inMonat(tag: string, bereich: string, werte: Tageswerte): void {
    const monat = tag.slice(0, 7);
    let bereiche = this.monate.get(monat);
    if (bereiche === undefined) {
      bereiche = new Map();
      this.monate.set(monat, bereiche);
    }
    let ziel = bereiche.get(bereich);
    if (ziel === undefined) {
      ziel = { ...leereWerte(), tage: 0 };
      bereiche.set(bereich, ziel);
    }
    dazu(ziel, werte);
    ziel.tage |= 1 << (Number(tag.slice(8, 10)) - 1);
  }

  // Whole months only, so a month never shows half as days and half merged.
  private verdichten(grenze: string): void {
    for (const [tag, bereiche] of [...this.tage]) {
      if (tag.slice(0, 7) >= grenze) continue;
      for (const [bereich, werte] of bereiche) this.inMonat(tag, bereich, werte);
      this.tage.delete(tag);
    }
  }

  /**
   * The stored form, compact JSON with days, months and areas in sorted order. Each area holds
   * [runs, ms, keystrokes, errors, best speed, best grade or null], a month's also its day mask.
   */
  alsJson(): string {
    const geschafft = sortiert(this.geschafft).map(([id, tag]) => `${JSON.stringify(id)}:${JSON.stringify(tag)}`);
    return `{"tage":${zeitenText(this.tage, false)},"monate":${zeitenText(this.monate, true)},"geschafft":{${geschafft.join(",")}}}`;
  }

  /** A record from stored text, keeping every valid entry; anything unreadable gives an empty one. */
  static ausJson(text: string): Verlauf {
    const verlauf = new Verlauf();
    const wert = jsonLesen(text);
    if (!istObjekt(wert)) return verlauf;
    for (const monat of [false, true]) {
      const zeiten = monat ? wert.monate : wert.tage;
      if (!istObjekt(zeiten)) continue;
      for (const [zeit, bereiche] of Object.entries(zeiten)) {
        if (!(monat ? istMonat(zeit) : istTag(zeit)) || !istObjekt(bereiche)) continue;
        const gelesen = new Map<string, Monatswerte>();
        for (const [bereich, roh] of Object.entries(bereiche)) {
          const werte = BEREICH.test(bereich) ? werteLesen(roh, monat) : undefined;
          // A day mask may only mark days the month has.
          if (werte === undefined || (monat && werte.tage >= 2 ** tageImMonat(Number(zeit.slice(0, 4)), Number(zeit.slice(5))))) continue;
          gelesen.set(bereich, werte);
        }
        if (gelesen.size === 0) continue;
        if (monat) verlauf.monate.set(zeit, gelesen);
        else {
          const tageswerte = new Map<string, Tageswerte>();
          for (const [bereich, { tage: _, ...rest }] of gelesen) tageswerte.set(bereich, rest);
          verlauf.tage.set(zeit, tageswerte);
        }
      }
    }
    if (istObjekt(wert.geschafft)) {
      for (const [id, tag] of Object.entries(wert.geschafft)) {
        if (BEREICH.test(id) && typeof tag === "string" && istTag(tag)) verlauf.geschafft.set(id, tag);
      }
    }
    // A file edited by hand may hold days that are due to be merged; the stored form keeps the bound.
    const neuester = [...verlauf.tage.keys()].sort().pop();
    if (neuester !== undefined) verlauf.verdichten(verdichtungsgrenze(neuester));
    return verlauf;
  }

  /** Writes the record to the storage; a failing write is ignored. */
  speichern(speicher: Speicher = aktiverSpeicher()): void {
    schreiben(speicher, VERLAUF, this.alsJson());
  }

  /** Reads the record; nothing stored or an unreadable value gives an empty one. */
  static laden(speicher: Speicher = aktiverSpeicher()): Verlauf {
    const text = lesen(speicher, VERLAUF);
    return text == null || text === "" ? new Verlauf() : Verlauf.ausJson(text);
  }

  /** Removes the stored record; a loaded record stays as it is. */
  static vergessen(speicher: Speicher = aktiverSpeicher()): void {
    entfernen(speicher, VERLAUF);
  }
}
