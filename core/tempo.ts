// The time before each keystroke of free typing, per character and per finger.

import { type Finger, istFinger } from "./finger.js";
import { istAnzahl, istObjekt, istZahlAbNull, jsonLesen, mitgliederLesen, namenFolge, objektText } from "./gespeichert.js";
import { tasteFuer } from "./tastatur.js";
import { TEMPO } from "../storage/schluessel.js";
import { type Speicher, aktiverSpeicher, entfernen, lesen, schreiben } from "../storage/speicher.js";

/** A longer gap is a pause, not hesitation, and is not booked. */
export const INTERVALL_GRENZE_MS = 3000;
/** Intervals a character or finger needs before it is ranked. */
export const TEMPO_MINDESTANZAHL = 12;

/** Intervals booked at one place. */
export interface Intervalle {
  anzahl: number;
  summeMs: number;
}

/** A slow character with its mean time before the keystroke. */
export interface LangsamesZeichen {
  readonly was: string;
  readonly schnittMs: number;
  readonly anzahl: number;
}

/** The slowest finger with its mean time before the keystroke. */
export interface LangsamerFinger {
  readonly finger: Finger;
  readonly schnittMs: number;
  readonly anzahl: number;
}

// A count of intervals and a finite sum of times; an entry with a broken one is dropped whole.
function intervalleLesen(wert: unknown): Intervalle | undefined {
  if (!istObjekt(wert) || !istAnzahl(wert.anzahl) || !istZahlAbNull(wert.summeMs)) return undefined;
  return { anzahl: wert.anzahl, summeMs: wert.summeMs };
}

function addieren(karte: Map<string, Intervalle>, schluessel: string, ms: number): void {
  let eintrag = karte.get(schluessel);
  if (eintrag === undefined) {
    eintrag = { anzahl: 0, summeMs: 0 };
    karte.set(schluessel, eintrag);
  }
  eintrag.anzahl++;
  eintrag.summeMs += ms;
}

// Entries with enough intervals, slowest first; the stable sort keeps the map order on ties.
function rangliste(karte: ReadonlyMap<string, Intervalle>, minimum: number) {
  return [...karte]
    .filter(([, e]) => e.anzahl >= minimum)
    .map(([was, e]) => ({ was, schnittMs: e.summeMs / e.anzahl, anzahl: e.anzahl }))
    .sort((a, b) => b.schnittMs - a.schnittMs);
}

/** The tempo statistics of one child. */
export class Tempo {
  /** Per typed character, in the order of first booking. */
  readonly jeZeichen = new Map<string, Intervalle>();
  /** Per finger of the character's key, in the order of first booking. */
  readonly jeFinger = new Map<Finger, Intervalle>();

  /** Books the interval before one keystroke; none, negative or above the cap books nothing. */
  buchen(zeichen: string, ms: number | null | undefined): void {
    if (ms == null || !(ms >= 0) || ms > INTERVALL_GRENZE_MS) return;
    addieren(this.jeZeichen, zeichen, ms);
    const griff = tasteFuer(zeichen);
    if (griff != null) addieren(this.jeFinger as Map<string, Intervalle>, griff.taste.finger, ms);
  }

  /** The `anzahl` slowest characters among those with `minimum` intervals. */
  langsamsteZeichen(anzahl = 5, minimum = TEMPO_MINDESTANZAHL): LangsamesZeichen[] {
    return rangliste(this.jeZeichen, minimum).slice(0, Math.max(0, anzahl));
  }

  /** The slowest finger among those with `minimum` intervals, or null. */
  langsamsterFinger(minimum = TEMPO_MINDESTANZAHL): LangsamerFinger | null {
    const erster = rangliste(this.jeFinger, minimum)[0];
    return erster === undefined ? null : { finger: erster.was as Finger, schnittMs: erster.schnittMs, anzahl: erster.anzahl };
  }

  /** The mean over every booked interval, or null when nothing is booked. */
  schnittMs(): number | null {
    let summe = 0;
    let anzahl = 0;
    for (const e of this.jeZeichen.values()) {
      summe += e.summeMs;
      anzahl += e.anzahl;
    }
    return anzahl > 0 ? summe / anzahl : null;
  }

  /** The stored form, compact JSON. */
  alsJson(): string {
    return `{"zeichen":${objektText(this.jeZeichen)},"finger":${objektText(this.jeFinger)}}`;
  }

  /** A record from stored text, keeping every valid member. */
  static ausJson(text: string): Tempo {
    const tempo = new Tempo();
    const wert = jsonLesen(text);
    if (!istObjekt(wert)) return tempo;
    // Digit characters would come first in the parsed object; the text keeps the booking order.
    const folge = namenFolge(text, "zeichen");
    for (const [zeichen, e] of mitgliederLesen(wert.zeichen, (_, w) => intervalleLesen(w), folge)) {
      tempo.jeZeichen.set(zeichen, e);
    }
    for (const [finger, e] of mitgliederLesen(wert.finger, (n, w) => (istFinger(n) ? intervalleLesen(w) : undefined))) {
      tempo.jeFinger.set(finger as Finger, e);
    }
    return tempo;
  }

  /** Writes the record to the storage; a failing write is ignored. */
  speichern(speicher: Speicher = aktiverSpeicher()): void {
    schreiben(speicher, TEMPO, this.alsJson());
  }

  /** Reads the record; nothing stored or an unreadable value gives an empty one. */
  static laden(speicher: Speicher = aktiverSpeicher()): Tempo {
    const text = lesen(speicher, TEMPO);
    return text == null || text === "" ? new Tempo() : Tempo.ausJson(text);
  }

  /** Removes the stored record; a loaded record stays as it is. */
  static vergessen(speicher: Speicher = aktiverSpeicher()): void {
    entfernen(speicher, TEMPO);
  }
}
