// The lesson progress of one child: best values, runs and passing per lesson.

import { alsObjekt, istAnteil, istAnzahl, istObjekt, istZahlAbNull, jsonLesen, mitgliederLesen } from "../core/index.js";
import { FORTSCHRITT } from "../storage/schluessel.js";
import { type Speicher, aktiverSpeicher, entfernen, lesen, schreiben } from "../storage/speicher.js";
import { LEKTIONEN, type Lektion, type Lektionsziel } from "./lektionen.js";

/**
 * Whether a practice of this accuracy may raise a best speed: the lesson's best and the speed
 * record. A ten-finger trainer rewards speed only where the child also hits the keys as the
 * goal asks; a fast, sloppy practice must not push a clean best aside.
 */
export function bestwertZaehlt(genauigkeit: number, ziel: Lektionsziel): boolean {
  return genauigkeit >= ziel.genauigkeit;
}

/** The progress of one lesson. */
export interface Lektionsstand {
  /** Highest speed of any evaluated practice that reached the goal's accuracy, unrounded. */
  besteApm: number;
  /** Highest accuracy of any evaluated practice, tracked apart from the speed. */
  besteGenauigkeit: number;
  /** Runs practised (pieces of at least 30 keystrokes). */
  laeufe: number;
  /** The lesson has been passed; once true it stays true. */
  geschafft: boolean;
}

function leererStand(): Lektionsstand {
  return { besteApm: 0, besteGenauigkeit: 0, laeufe: 0, geschafft: false };
}

// An entry is kept only when all four fields have their types and ranges: a speed from 0 on,
// an accuracy from 0 to 1, a whole count of runs. A damaged one is dropped whole; a negative
// count of runs would otherwise hold the monster's growth back.
function standLesen(wert: unknown): Lektionsstand | undefined {
  if (!istObjekt(wert)) return undefined;
  const { besteApm, besteGenauigkeit, laeufe, geschafft } = wert;
  if (!istZahlAbNull(besteApm) || !istAnteil(besteGenauigkeit) || !istAnzahl(laeufe) || typeof geschafft !== "boolean") {
    return undefined;
  }
  return { besteApm, besteGenauigkeit, laeufe, geschafft };
}

/** Per-lesson progress: best speed and accuracy, runs practised and whether it was passed. */
export class Fortschritt {
  /** The entries by lesson id, in the order they were first made or stored. */
  readonly stand = new Map<string, Lektionsstand>();

  /** The entry of a lesson, or the empty entry when it was never practised. */
  fuer(id: string): Lektionsstand {
    const eintrag = this.stand.get(id);
    return eintrag === undefined ? leererStand() : { ...eintrag };
  }

  /**
   * Books an evaluated practice against the goal the lesson carries (hand it over with its
   * effective goal); answers whether the lesson was passed now for the first time.
   */
  buchen(lektion: Lektion, apm: number, genauigkeit: number, zaehlt = true): boolean {
    const vorher = this.fuer(lektion.id);
    // Reaching the goal exactly passes.
    const erreicht = apm >= lektion.ziel.apm && genauigkeit >= lektion.ziel.genauigkeit;
    this.stand.set(lektion.id, {
      besteApm: bestwertZaehlt(genauigkeit, lektion.ziel) ? Math.max(vorher.besteApm, apm) : vorher.besteApm,
      besteGenauigkeit: Math.max(vorher.besteGenauigkeit, genauigkeit),
      laeufe: zaehlt ? vorher.laeufe + 1 : vorher.laeufe,
      geschafft: vorher.geschafft || erreicht,
    });
    return erreicht && !vorher.geschafft;
  }

  /** Counts one run of a lesson and leaves its other values as they are. */
  durchgang(lektion: Lektion): void {
    const eintrag = this.fuer(lektion.id);
    eintrag.laeufe += 1;
    this.stand.set(lektion.id, eintrag);
  }

  /** The first lesson of the list not yet passed; the last one when all are passed. */
  naechste(lektionen: readonly Lektion[] = LEKTIONEN): Lektion {
    const offen = lektionen.find((lektion) => !this.fuer(lektion.id).geschafft);
    // An empty list has no last lesson; the first lesson of the catalog stands in.
    return offen ?? lektionen[lektionen.length - 1] ?? (LEKTIONEN[0] as Lektion);
  }

  /** The stored form, compact JSON. */
  alsJson(): string {
    return JSON.stringify(alsObjekt(this.stand));
  }

  /** A record from stored text, keeping every complete entry, also for ids no lesson has. */
  static ausJson(text: string): Fortschritt {
    const fortschritt = new Fortschritt();
    for (const [id, eintrag] of mitgliederLesen(jsonLesen(text), (_, wert) => standLesen(wert))) {
      fortschritt.stand.set(id, eintrag);
    }
    return fortschritt;
  }

  /** Writes the record to the storage; a failing write is ignored. */
  speichern(speicher: Speicher = aktiverSpeicher()): void {
    schreiben(speicher, FORTSCHRITT, this.alsJson());
  }

  /** Reads the record; nothing stored or an unreadable value gives an empty one. */
  static laden(speicher: Speicher = aktiverSpeicher()): Fortschritt {
    const text = lesen(speicher, FORTSCHRITT);
    return text == null || text === "" ? new Fortschritt() : Fortschritt.ausJson(text);
  }

  /** Removes the stored record; a loaded record stays as it is. */
  static vergessen(speicher: Speicher = aktiverSpeicher()): void {
    entfernen(speicher, FORTSCHRITT);
  }
}
