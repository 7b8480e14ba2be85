// What the views of practice over time show, computed from the records: the days of the
// child's way, the week in one sentence, minutes per week, the copy tests and the weak keys.

import { ganzzahlText } from "./messwerte.js";
import type { Statistik } from "./statistik.js";
import { type Taste, TASTENREIHEN, tasteFuer } from "./tastatur.js";
import { TEMPO_MINDESTANZAHL, type Tempo } from "./tempo.js";
import { type Tageswerte, type Verlauf, tagFuer } from "./verlauf.js";

/** The colour of a day's point: at or above the goal, below it, below 90 %, or no accuracy at all. */
export type Genauigkeitsklasse = "gruen" | "gelb" | "rot" | "grau";

/** Below this accuracy a day is red whatever the goal. */
export const GENAUIGKEIT_ROT = 0.9;

/** "Dein Weg" draws its picture from this many practice days on. */
export const WEG_AB_TAGEN = 3;

/** How many practice days "Dein Weg" shows. */
export const WEG_TAGE = 30;

/** The card's text before there is a way to draw. */
export const WEG_WARTESATZ = "Nach drei Übungstagen siehst du hier deinen Weg.";

/** One day (or one merged month) on the way. */
export interface Tagespunkt {
  /** "2026-12-31", or "2024-11" for a merged month. */
  readonly tag: string;
  readonly monat: boolean;
  readonly ms: number;
  readonly anschlaege: number;
  /** Keystrokes per practised minute over every area of the day. */
  readonly apm: number;
  /** Share of right keystrokes in the areas with a target; none on a day of free typing only. */
  readonly genauigkeit: number | null;
  readonly klasse: Genauigkeitsklasse;
}

/** Green at or above the goal, red below 90 %, yellow between; grey without a measure. */
export function genauigkeitsKlasse(genauigkeit: number | null, ziel: number): Genauigkeitsklasse {
  if (genauigkeit == null) return "grau";
  if (genauigkeit >= ziel) return "gruen";
  return genauigkeit < GENAUIGKEIT_ROT ? "rot" : "gelb";
}

function punktAus(tag: string, monat: boolean, bereiche: ReadonlyMap<string, Tageswerte>, ziel: number): Tagespunkt {
  let ms = 0;
  let anschlaege = 0;
  let gezielt = 0;
  let fehler = 0;
  for (const [bereich, w] of bereiche) {
    ms += w.ms;
    anschlaege += w.anschlaege;
    // Free typing has no target, so its keystrokes are never wrong and say nothing of accuracy.
    if (bereich !== "frei") {
      gezielt += w.anschlaege;
      fehler += w.fehler;
    }
  }
  const genauigkeit = gezielt > 0 ? 1 - fehler / gezielt : null;
  const apm = ms > 0 ? (anschlaege * 60000) / ms : 0;
  return { tag, monat, ms, anschlaege, apm, genauigkeit, klasse: genauigkeitsKlasse(genauigkeit, ziel) };
}

/** Every practice day, merged months first, oldest first; `ziel` is the lessons' accuracy goal. */
export function tagespunkte(verlauf: Verlauf, ziel: number): Tagespunkt[] {
  const monate = [...verlauf.monate.keys()].sort().map((m) => punktAus(m, true, verlauf.monate.get(m) ?? new Map(), ziel));
  const tage = [...verlauf.tage.keys()].sort().map((t) => punktAus(t, false, verlauf.tage.get(t) ?? new Map(), ziel));
  return [...monate, ...tage];
}

/** The last practice days of "Dein Weg", oldest first. */
export function wegPunkte(verlauf: Verlauf, ziel: number, anzahl = WEG_TAGE): Tagespunkt[] {
  return tagespunkte(verlauf, ziel)
    .filter((p) => !p.monat)
    .slice(-anzahl);
}

/** True once there are enough practice days to draw the way. */
export function wegBereit(verlauf: Verlauf): boolean {
  return verlauf.uebungstage >= WEG_AB_TAGEN;
}

// The local Monday of the week `zurueck` weeks before the week of `jetzt`, with its seven days.
function wochentage(jetzt: number, zurueck: number): string[] {
  const heute = new Date(jetzt);
  const montag = heute.getDate() - ((heute.getDay() + 6) % 7) - 7 * zurueck;
  const tage: string[] = [];
  for (let i = 0; i < 7; i++) {
    // Built from calendar fields, so a change to or from summer time never skips a day.
    const tag = tagFuer(new Date(heute.getFullYear(), heute.getMonth(), montag + i, 12).getTime());
    if (tag != null) tage.push(tag);
  }
  return tage;
}

function summeMs(verlauf: Verlauf, tag: string): number {
  let ms = 0;
  for (const w of verlauf.tage.get(tag)?.values() ?? []) ms += w.ms;
  return ms;
}

/** Whole minutes of practice; a little practice is never shown as none. */
export function minutenAus(ms: number): number {
  return ms > 0 ? Math.max(1, Math.round(ms / 60000)) : 0;
}

/** "Diese Woche: 42 Minuten geübt, 3 Tage." over the calendar week (Monday to Sunday) of `jetzt`. */
export function wochenSatz(verlauf: Verlauf, jetzt: number = Date.now()): string {
  let ms = 0;
  let tage = 0;
  for (const tag of wochentage(jetzt, 0)) {
    if (!verlauf.tage.has(tag)) continue;
    tage++;
    ms += summeMs(verlauf, tag);
  }
  const minuten = minutenAus(ms);
  return (
    "Diese Woche: " + minuten + " " + (minuten === 1 ? "Minute" : "Minuten") + " geübt, " + tage + " " + (tage === 1 ? "Tag" : "Tage") + "."
  );
}

/** The minutes of one calendar week. */
export interface Wochenminuten {
  /** The week's Monday, "2026-12-28". */
  readonly beginn: string;
  /** Unrounded minutes. */
  readonly minuten: number;
}

/** Minutes practised per calendar week for the last `wochen` weeks, the current one last. */
export function wochenMinuten(verlauf: Verlauf, jetzt: number = Date.now(), wochen = 12): Wochenminuten[] {
  const liste: Wochenminuten[] = [];
  for (let zurueck = wochen - 1; zurueck >= 0; zurueck--) {
    const tage = wochentage(jetzt, zurueck);
    let ms = 0;
    for (const tag of tage) ms += summeMs(verlauf, tag);
    liste.push({ beginn: tage[0] ?? "", minuten: ms / 60000 });
  }
  return liste;
}

/** The copy tests of one day. */
export interface Abschrifttag {
  readonly tag: string;
  readonly monat: boolean;
  readonly laeufe: number;
  /** Keystrokes per minute over the day's copies. */
  readonly apm: number;
  /** Errors per hundred keystrokes over the day's copies. */
  readonly fehlerprozent: number;
  readonly besteNote: number | null;
}

/** Every day with a copy test, oldest first. */
export function abschriftTage(verlauf: Verlauf): Abschrifttag[] {
  const liste: Abschrifttag[] = [];
  for (const [zeiten, monat] of [
    [verlauf.monate, true],
    [verlauf.tage, false],
  ] as const) {
    for (const zeit of [...zeiten.keys()].sort()) {
      const w = zeiten.get(zeit)?.get("abschrift");
      if (w === undefined) continue;
      liste.push({
        tag: zeit,
        monat,
        laeufe: w.laeufe,
        apm: w.ms > 0 ? (w.anschlaege * 60000) / w.ms : 0,
        fehlerprozent: w.anschlaege > 0 ? (w.fehler * 100) / w.anschlaege : 0,
        besteNote: w.besteNote,
      });
    }
  }
  return liste;
}

const MONATSNAMEN = [
  "Januar",
  "Februar",
  "März",
  "April",
  "Mai",
  "Juni",
  "Juli",
  "August",
  "September",
  "Oktober",
  "November",
  "Dezember",
];

/** A day as "31.12.2026", a merged month as "Dezember 2024". */
export function datumText(tag: string): string {
  if (tag.length === 7) return (MONATSNAMEN[Number(tag.slice(5, 7)) - 1] ?? "") + " " + tag.slice(0, 4);
  return tag.slice(8, 10) + "." + tag.slice(5, 7) + "." + tag.slice(0, 4);
}

/** A day as "31.12.", short enough for a chart's axis. */
export function kurzdatumText(tag: string): string {
  if (tag.length === 7) return tag.slice(5, 7) + "/" + tag.slice(2, 4);
  return Number(tag.slice(8, 10)) + "." + Number(tag.slice(5, 7)) + ".";
}

/** The weakness of one key, from its misses (lessons, copy tests) and its hesitation (free typing). */
export interface Tastenschwaeche {
  readonly taste: Taste;
  /** What the key is called in a list: its capital, its character, or "Leertaste". */
  readonly name: string;
  /** Misses per keystroke, from five keystrokes on; none with fewer. */
  readonly fehlerquote: number | null;
  /** Mean time before the key in free typing, from twelve intervals on; none with fewer. */
  readonly schnittMs: number | null;
  /** 0 where the key is fine, up to 1 for the weakest. */
  readonly staerke: number;
  /** 0 (plain) to 4 (warmest), for colouring. */
  readonly stufe: number;
}

/** A key's miss rate from which it counts as weak, and the one at which it is as weak as can be. */
export const FEHLER_AB = 0.03;
export const FEHLER_VOLL = 0.15;
/** A key's mean time against the overall mean, from which it counts as hesitant and at which fully. */
export const ZOEGERN_AB = 1.1;
export const ZOEGERN_VOLL = 1.8;
/** Levels of warmth a weak key can get. */
export const SCHWAECHE_STUFEN = 4;

const MINDEST_ANSCHLAEGE = 5;

function anteil(wert: number, ab: number, voll: number): number {
  return Math.min(1, Math.max(0, (wert - ab) / (voll - ab)));
}

/** What a key is called in the list under the keyboard. */
export function tastenName(taste: Taste): string {
  if (taste.sonder === true) return taste.unten;
  return taste.oben !== undefined && taste.oben === taste.unten.toUpperCase() ? taste.oben : taste.unten;
}

/**
 * Every key with its weakness, the weakest first; equal keys keep the keyboard's order. A
 * capital's misses and pauses count for its letter's key, as on the finger bar.
 */
export function schwacheTasten(statistik: Statistik, tempo: Tempo): Tastenschwaeche[] {
  const fehler = new Map<Taste, { gesamt: number; fehler: number }>();
  for (const [zeichen, e] of statistik.jeZeichen) {
    const griff = tasteFuer(zeichen);
    if (griff == null) continue;
    const summe = fehler.get(griff.taste) ?? { gesamt: 0, fehler: 0 };
    summe.gesamt += e.gesamt;
    summe.fehler += e.fehler;
    fehler.set(griff.taste, summe);
  }
  const zeiten = new Map<Taste, { anzahl: number; summeMs: number }>();
  for (const [zeichen, e] of tempo.jeZeichen) {
    const griff = tasteFuer(zeichen);
    if (griff == null) continue;
    const summe = zeiten.get(griff.taste) ?? { anzahl: 0, summeMs: 0 };
    summe.anzahl += e.anzahl;
    summe.summeMs += e.summeMs;
    zeiten.set(griff.taste, summe);
  }
  const schnitt = tempo.schnittMs();
  const liste: Tastenschwaeche[] = [];
  for (const taste of TASTENREIHEN.flat()) {
    const f = fehler.get(taste);
    const z = zeiten.get(taste);
    if (f === undefined && z === undefined) continue;
    const fehlerquote = f !== undefined && f.gesamt >= MINDEST_ANSCHLAEGE ? f.fehler / f.gesamt : null;
    const schnittMs = z !== undefined && z.anzahl >= TEMPO_MINDESTANZAHL ? z.summeMs / z.anzahl : null;
    const staerke = Math.max(
      fehlerquote == null ? 0 : anteil(fehlerquote, FEHLER_AB, FEHLER_VOLL),
      schnittMs == null || schnitt == null || schnitt <= 0 ? 0 : anteil(schnittMs / schnitt, ZOEGERN_AB, ZOEGERN_VOLL),
    );
    const stufe = staerke <= 0 ? 0 : Math.min(SCHWAECHE_STUFEN, Math.ceil(staerke * SCHWAECHE_STUFEN));
    liste.push({ taste, name: tastenName(taste), fehlerquote, schnittMs, staerke, stufe });
  }
  return liste.sort((a, b) => b.staerke - a.staerke);
}

/** The weakest keys that are weak at all, for the list under the keyboard. */
export function schwaechsteTasten(statistik: Statistik, tempo: Tempo, anzahl = 5): Tastenschwaeche[] {
  return schwacheTasten(statistik, tempo)
    .filter((e) => e.stufe > 0)
    .slice(0, anzahl);
}

/** One line of that list: "Ö: 12 % daneben, zögert 420 ms". */
export function tastenText(e: Tastenschwaeche): string {
  const teile: string[] = [];
  if (e.fehlerquote != null && e.fehlerquote > 0) teile.push(ganzzahlText(e.fehlerquote * 100) + " % daneben");
  if (e.schnittMs != null) teile.push("zögert " + ganzzahlText(e.schnittMs) + " ms");
  return e.name + ": " + teile.join(", ");
}

/** A weak character with its miss rate. */
export interface Zeichenschwaeche {
  readonly zeichen: string;
  /** What the character is called in the report. */
  readonly name: string;
  readonly quote: number;
  readonly gesamt: number;
}

/** How the report names a character: the character itself, or what it is when it cannot be seen. */
export function zeichenName(zeichen: string): string {
  if (zeichen === " ") return "Leertaste";
  if (zeichen === "\n") return "Zeilenende";
  return zeichen;
}

/** The characters that miss most, as the exercise of weak spots ranks them, with their rates. */
export function schwaechsteZeichen(statistik: Statistik, anzahl = 10): Zeichenschwaeche[] {
  return statistik.schwacheZeichen(anzahl).map((zeichen) => {
    const e = statistik.jeZeichen.get(zeichen) ?? { gesamt: 0, fehler: 0 };
    return { zeichen, name: zeichenName(zeichen), quote: e.gesamt > 0 ? e.fehler / e.gesamt : 0, gesamt: e.gesamt };
  });
}
