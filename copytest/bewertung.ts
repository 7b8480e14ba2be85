// Scoring of a copy: keystrokes, errors with a grace window, the error percentage and the grade.

import { istTrenner, tasteFuer, type Anschlag } from "../core/index.js";
import { ABSCHRIFT_DAUER_MS, NORM_SKALA, vorgabeRegeln, type AbschriftRegeln, type Notenstufe } from "./regeln.js";

/** Why a copy failed: no grade row reached, or a grade reached with too few keystrokes. */
export type Grund = "fehlergrenze" | "mindestleistung";

/** The score of a copy. */
export interface Bewertung {
  /** Counted keystrokes of the scored records. */
  anschlaege: number;
  /** Number of scored records that were struck (characters). */
  zeichen: number;
  /** Counted errors. */
  fehler: number;
  /** Errors × 100 / keystrokes; 0 without keystrokes. */
  fehlerprozent: number;
  /** Keystrokes per minute of the given duration; 0 for a duration of 0. */
  anschlaegeJeMinute: number;
  /** The grade row the error percentage reaches, or null. */
  note: Notenstufe | null;
  /** True exactly when `grund` is null. */
  bestanden: boolean;
  /** Why the copy failed, or null when it passed. */
  grund: Grund | null;
}

/** The keystrokes a character costs: 2 for a shifted character when shift counts, else 1. */
export function anschlaegeFuer(zeichen: string, umschaltZaehlt = true): number {
  if (zeichen === "\n" || !umschaltZaehlt) return 1;
  return tasteFuer(zeichen)?.umschalt === true ? 2 : 1;
}

/** The records without their trailing run of wrong records. */
export function bisLetztemTreffer(anschlaege: readonly Anschlag[]): Anschlag[] {
  let ende = anschlaege.length;
  while (ende > 0 && anschlaege[ende - 1]?.richtig === false) ende -= 1;
  return anschlaege.slice(0, ende);
}

/** The records without their last `n`; empty when `n` is at least their number. */
export function ohneLetzte(anschlaege: readonly Anschlag[], n: number): Anschlag[] {
  if (n <= 0) return anschlaege.slice();
  return anschlaege.slice(0, Math.max(0, anschlaege.length - n));
}

/**
 * Counts errors: inside a word an error opens a window of `schonfrist` keystrokes without further
 * errors; a space or newline closes the window, and a miss where one was expected always counts.
 * A slip stays in its word: a stretch of skipped characters counts once (the rest of a word cut
 * short, a word or a space left out), and not at all while the window is open unless it holds a
 * space; it takes none of the window's keystrokes. Keys too many waiting in front of a space or
 * a word belong to the word and follow its rule; a second space counts unless a window is open.
 */
export function fehlerZaehlen(anschlaege: readonly Anschlag[], schonfrist = 4): number {
  let fehler = 0;
  let fenster = 0;
  let vorigerAusgelassen = false;
  let i = 0;
  while (i < anschlaege.length) {
    const a = anschlaege[i] as Anschlag;
    i += 1;
    const ausgelassen = a.ausgelassen === true;
    if (ausgelassen && schonfrist > 0 && vorigerAusgelassen) continue;
    vorigerAusgelassen = ausgelassen;
    if (ausgelassen) {
      let mitTrenner = istTrenner(a.erwartet);
      for (let j = i; j < anschlaege.length && anschlaege[j]?.ausgelassen === true; j++) {
        if (istTrenner(anschlaege[j]?.erwartet)) mitTrenner = true;
      }
      if (mitTrenner || fenster === 0 || schonfrist === 0) fehler += 1;
      fenster = mitTrenner ? 0 : fenster > 0 ? fenster : schonfrist;
    } else if (a.zuviel === true && istTrenner(a.zeichen)) {
      if (fenster === 0) fehler += 1;
      fenster = 0;
    } else if (a.zuviel !== true && istTrenner(a.erwartet)) {
      fenster = 0;
      if (!a.richtig) fehler += 1;
    } else if (a.richtig) {
      if (fenster > 0) fenster -= 1;
    } else if (fenster > 0) {
      fenster -= 1;
    } else {
      fehler += 1;
      fenster = schonfrist;
    }
  }
  return fehler;
}

/** The first row whose limit is at least the percentage (inclusive), in the scale's order; or null. */
export function noteFuer(fehlerprozent: number, skala: readonly Notenstufe[] = NORM_SKALA()): Notenstufe | null {
  return skala.find((stufe) => stufe.bis >= fehlerprozent) ?? null;
}

/** The highest error percentage that still earns a grade: the last row's limit, 0.5 without rows. */
export function erlaubteFehlerprozent(skala: readonly Notenstufe[]): number {
  return skala[skala.length - 1]?.bis ?? 0.5;
}

/** Scores the keystroke records of a copy that took `dauerMs` under the given rules. */
export function bewerten(
  anschlaege: readonly Anschlag[],
  dauerMs: number = ABSCHRIFT_DAUER_MS,
  regeln: AbschriftRegeln = vorgabeRegeln(),
): Bewertung {
  const gewertet = bisLetztemTreffer(anschlaege);
  // The last records are exempt from errors only; their keystrokes still count below.
  const fehler = fehlerZaehlen(ohneLetzte(gewertet, regeln.letzteAnschlaegeFrei), regeln.fehlerSchonfrist);
  let summe = 0;
  let zeichen = 0;
  for (const a of gewertet) {
    // A skipped character was never struck. The cost of a struck one comes from the expected
    // character (a wrong small letter for a capital still cost the shift); a key too many has
    // no expected character and costs what was struck.
    if (a.ausgelassen === true) continue;
    summe += anschlaegeFuer(a.zuviel === true ? a.zeichen : a.erwartet, regeln.umschaltZaehlt);
    zeichen += 1;
  }
  const fehlerprozent = summe > 0 ? (fehler * 100) / summe : 0;
  const minuten = dauerMs / 60000;
  const note = noteFuer(fehlerprozent, regeln.skala);
  const grund: Grund | null =
    note == null ? "fehlergrenze" : summe < regeln.mindestAnschlaege ? "mindestleistung" : null;
  return {
    anschlaege: summe,
    zeichen,
    fehler,
    fehlerprozent,
    anschlaegeJeMinute: minuten > 0 ? summe / minuten : 0,
    note,
    bestanden: grund == null,
    grund,
  };
}
