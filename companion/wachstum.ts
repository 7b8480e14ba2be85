import { istObjekt, jsonLesen } from "../core/index.js";
import type { Fortschritt, Lektion } from "../lessons/index.js";
import { WACHSTUM } from "../storage/schluessel.js";
import { aktiverSpeicher, entfernen, lesen, schreiben, type Speicher } from "../storage/speicher.js";
import { type Spruch, WACHSTUM_SPRUECHE } from "./sprueche.js";

/** Number of growth stages, numbered 0 to 5. */
export const STUFEN = 6;
/** The last growth stage. */
export const HOECHSTE_STUFE = STUFEN - 1;
/** The growth points needed for stages 1 to 5. */
export const SCHWELLEN: readonly number[] = Object.freeze([10, 25, 45, 70, 100]);

/** The part of the progress record that growth reads: the runs per lesson. */
export type Laeufe = Pick<Fortschritt, "fuer">;
/** The lessons whose runs count; every caller passes the whole catalog. */
export type Lektionsliste = readonly Pick<Lektion, "id">[];

/** The way to the stage after the reached one: the share covered and the runs still missing. */
export interface Weg {
  readonly anteil: number;
  readonly fehlt: number;
}

/** The growth points: every run of every listed lesson counts one. */
export function punkte(fortschritt: Laeufe, lektionen: Lektionsliste): number {
  return lektionen.reduce((summe, lektion) => summe + fortschritt.fuer(lektion.id).laeufe, 0);
}

/** The stage the points have reached, 0 to 5, collected or not. */
export function erreichteStufe(fortschritt: Laeufe, lektionen: Lektionsliste): number {
  const p = punkte(fortschritt, lektionen);
  return SCHWELLEN.filter((schwelle) => schwelle <= p).length;
}

/** How far the points have come from the reached stage towards the next one. */
export function zurNaechstenStufe(fortschritt: Laeufe, lektionen: Lektionsliste): Weg {
  const r = erreichteStufe(fortschritt, lektionen);
  const oben = SCHWELLEN[r];
  if (oben === undefined) return { anteil: 1, fehlt: 0 };
  const p = punkte(fortschritt, lektionen);
  const unten = r === 0 ? 0 : (SCHWELLEN[r - 1] ?? 0);
  return {
    anteil: Math.min(1, Math.max(0, (p - unten) / (oben - unten))),
    fehlt: Math.max(0, oben - p),
  };
}

// Any number names a valid stage: its whole part held within the stages; an unreadable one is the first.
function stufeAus(stufe: number): number {
  const ganz = Math.trunc(stufe);
  return Number.isNaN(ganz) ? 0 : Math.min(HOECHSTE_STUFE, Math.max(0, ganz));
}

/** The picture of a stage. */
export function bildFuer(stufe: number): string {
  return "/mumpel/stufe-" + stufeAus(stufe) + ".webp";
}

/** The line the monster says on reaching a stage. */
export function spruchZurStufe(stufe: number): Spruch {
  const spruch = WACHSTUM_SPRUECHE[stufeAus(stufe)];
  if (spruch === undefined) throw new Error("Kein Spruch für Stufe " + stufe);
  return spruch;
}

/** The line under the growth bar. */
export function wachstumSatz(wartet: boolean, fehlt: number, inLektion: boolean): string {
  if (wartet) return "Mumpel wartet — tipp ihn an!";
  if (fehlt <= 0) return "Mumpel ist ausgewachsen.";
  // A run is one finished text of the sheet ("Text 1 von 3"), so the line counts texts too.
  const rest = fehlt + " " + (fehlt === 1 ? "Text" : "Texte");
  return inLektion ? "Noch " + rest + ", dann wächst Mumpel." : "Mumpel wächst in den Lektionen: noch " + rest + ".";
}

/** Which growth stage the child has collected; the reached stage comes from the progress. */
export class Wachstum {
  /** The highest stage the child has collected, 0 to 5. */
  abgeholt: number;

  /** A record with the given collected stage; a new child starts at 0. */
  constructor(abgeholt = 0) {
    this.abgeholt = abgeholt;
  }

  /** The stage shown: the collected one, but never past the reached one. */
  stufe(fortschritt: Laeufe, lektionen: Lektionsliste): number {
    return Math.min(this.abgeholt, erreichteStufe(fortschritt, lektionen));
  }

  /** The next stage when it is reached and waits to be collected, else null. */
  offene(fortschritt: Laeufe, lektionen: Lektionsliste): number | null {
    const stufe = this.stufe(fortschritt, lektionen);
    return stufe < erreichteStufe(fortschritt, lektionen) ? stufe + 1 : null;
  }

  /** Collects the waiting stage, if any, and answers the stage shown afterwards. */
  abholen(fortschritt: Laeufe, lektionen: Lektionsliste): number {
    const offen = this.offene(fortschritt, lektionen);
    if (offen !== null) this.abgeholt = offen;
    return this.stufe(fortschritt, lektionen);
  }

  /** The stored form, compact JSON. */
  alsJson(): string {
    return JSON.stringify({ abgeholt: this.abgeholt });
  }

  /** A record from stored text; an unreadable stage is 0, others are cut to a whole stage. */
  static ausJson(text: string): Wachstum {
    const wert = jsonLesen(text);
    const abgeholt = istObjekt(wert) ? wert.abgeholt : undefined;
    if (typeof abgeholt !== "number" || !Number.isFinite(abgeholt)) return new Wachstum();
    return new Wachstum(stufeAus(abgeholt));
  }

  /** Writes the record to the storage; a failing write is ignored. */
  speichern(speicher: Speicher = aktiverSpeicher()): void {
    schreiben(speicher, WACHSTUM, this.alsJson());
  }

  /** Reads the record; nothing stored or an unreadable value gives a new one. */
  static laden(speicher: Speicher = aktiverSpeicher()): Wachstum {
    const text = lesen(speicher, WACHSTUM);
    return text == null || text === "" ? new Wachstum() : Wachstum.ausJson(text);
  }

  /** Removes the stored record; a loaded record stays as it is. */
  static vergessen(speicher: Speicher = aktiverSpeicher()): void {
    entfernen(speicher, WACHSTUM);
  }
}
