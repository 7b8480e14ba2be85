// Misses per expected character and per finger, fed by lesson and copy runs.

import { FINGER_REIHENFOLGE, type Finger, istFinger } from "./finger.js";
import { istAnzahl, istObjekt, jsonLesen, mitgliederLesen, namenFolge, objektText } from "./gespeichert.js";
import type { Anschlag } from "./lauf.js";
import { tasteFuer } from "./tastatur.js";
import { STATISTIK } from "../storage/schluessel.js";
import { type Speicher, aktiverSpeicher, entfernen, lesen, schreiben } from "../storage/speicher.js";

/** Judged keystrokes and misses at one place. */
export interface Zaehlung {
  gesamt: number;
  fehler: number;
}

/** A finger that misses, with its miss rate. */
export interface Schwaeche {
  readonly finger: Finger;
  readonly quote: number;
  readonly gesamt: number;
}

// Both are counts of keystrokes; an entry with a broken one is dropped whole.
function zaehlungLesen(wert: unknown): Zaehlung | undefined {
  if (!istObjekt(wert) || !istAnzahl(wert.gesamt) || !istAnzahl(wert.fehler)) return undefined;
  return { gesamt: wert.gesamt, fehler: wert.fehler };
}

function zaehlen(karte: Map<string, Zaehlung>, schluessel: string, richtig: boolean): void {
  let eintrag = karte.get(schluessel);
  if (eintrag === undefined) {
    eintrag = { gesamt: 0, fehler: 0 };
    karte.set(schluessel, eintrag);
  }
  eintrag.gesamt++;
  if (!richtig) eintrag.fehler++;
}

/** The error statistics of one child. */
export class Statistik {
  /** Per expected character, in the order of first booking. */
  readonly jeZeichen = new Map<string, Zaehlung>();
  /** Per finger of the expected character's key. */
  readonly jeFinger = new Map<Finger, Zaehlung>();

  /** Books one judged keystroke on its expected character and that character's own finger. */
  buchen(anschlag: Anschlag): void {
    zaehlen(this.jeZeichen, anschlag.erwartet, anschlag.richtig);
    const griff = tasteFuer(anschlag.erwartet);
    if (griff != null) zaehlen(this.jeFinger as Map<string, Zaehlung>, griff.taste.finger, anschlag.richtig);
  }

  /** Fingers with at least `minimum` keystrokes and a miss, highest miss rate first. */
  schwaechen(minimum = 20): Schwaeche[] {
    const liste: Schwaeche[] = [];
    for (const finger of FINGER_REIHENFOLGE) {
      const e = this.jeFinger.get(finger);
      if (e !== undefined && e.gesamt >= minimum && e.fehler > 0) {
        liste.push({ finger, quote: e.fehler / e.gesamt, gesamt: e.gesamt });
      }
    }
    return liste.sort((a, b) => b.quote - a.quote);
  }

  /** The `anzahl` characters with the highest miss rate among those with `minimum` keystrokes. */
  schwacheZeichen(anzahl = 5, minimum = 5): string[] {
    return [...this.jeZeichen]
      .filter(([, e]) => e.gesamt >= minimum && e.fehler > 0)
      .map(([zeichen, e]) => ({ zeichen, quote: e.fehler / e.gesamt }))
      .sort((a, b) => b.quote - a.quote)
      .slice(0, Math.max(0, anzahl))
      .map((e) => e.zeichen);
  }

  /** Every keystroke ever booked. */
  get anschlaegeGesamt(): number {
    let summe = 0;
    for (const e of this.jeZeichen.values()) summe += e.gesamt;
    return summe;
  }

  /** The stored form, compact JSON. */
  alsJson(): string {
    return `{"zeichen":${objektText(this.jeZeichen)},"finger":${objektText(this.jeFinger)}}`;
  }

  /** A record from stored text, keeping every valid member. */
  static ausJson(text: string): Statistik {
    const statistik = new Statistik();
    const wert = jsonLesen(text);
    if (!istObjekt(wert)) return statistik;
    // Digit characters would come first in the parsed object; the text keeps the booking order.
    const folge = namenFolge(text, "zeichen");
    for (const [zeichen, e] of mitgliederLesen(wert.zeichen, (_, w) => zaehlungLesen(w), folge)) {
      statistik.jeZeichen.set(zeichen, e);
    }
    for (const [finger, e] of mitgliederLesen(wert.finger, (n, w) => (istFinger(n) ? zaehlungLesen(w) : undefined))) {
      statistik.jeFinger.set(finger as Finger, e);
    }
    return statistik;
  }

  /** Writes the record to the storage; a failing write is ignored. */
  speichern(speicher: Speicher = aktiverSpeicher()): void {
    schreiben(speicher, STATISTIK, this.alsJson());
  }

  /** Reads the record; nothing stored or an unreadable value gives an empty one. */
  static laden(speicher: Speicher = aktiverSpeicher()): Statistik {
    const text = lesen(speicher, STATISTIK);
    return text == null || text === "" ? new Statistik() : Statistik.ausJson(text);
  }

  /** Removes the stored record; a loaded record stays as it is. */
  static vergessen(speicher: Speicher = aktiverSpeicher()): void {
    entfernen(speicher, STATISTIK);
  }
}
