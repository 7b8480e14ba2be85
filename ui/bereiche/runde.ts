// The lesson series: the pieces evaluated together, and the measures over them.
import type { Lauf } from "../../core/index.js";

/** Pieces in one series before it is evaluated. */
export const STUECKE_JE_RUNDE = 3;

/** The aggregate of the finished pieces of one lesson series. */
export class Lektionsrunde {
  /** Keystrokes of the finished pieces. */
  anschlaege = 0;
  /** Errors of the finished pieces. */
  fehler = 0;
  /** The series' first keystroke; its duration runs from here, pauses included. */
  begonnen: number | null = null;
  /** Finished pieces, 0 to `STUECKE_JE_RUNDE`. */
  stuecke = 0;

  /** Adds a finished piece. */
  stueckDazu(lauf: Lauf): void {
    this.anschlaege += lauf.getippt;
    this.fehler += lauf.fehler;
    this.stuecke++;
  }
}

/** Keystrokes, errors and duration of a series, as typed so far. */
export interface Rundenstand {
  /** Keys struck; characters skipped by a space inside a word count as errors, not as keystrokes. */
  anschlaege: number;
  /** Errors. */
  fehler: number;
  /** Milliseconds since the series' first keystroke. */
  dauerMs: number;
}

/**
 * The series measures: the finished pieces plus the current piece while it is unfinished,
 * so a finished piece counts once, through the series.
 */
export function rundenstand(runde: Lektionsrunde, lauf: Lauf, jetzt: number): Rundenstand {
  const offen = !lauf.fertig;
  return {
    anschlaege: runde.anschlaege + (offen ? lauf.getippt : 0),
    fehler: runde.fehler + (offen ? lauf.fehler : 0),
    dauerMs: runde.begonnen == null ? 0 : jetzt - runde.begonnen,
  };
}
