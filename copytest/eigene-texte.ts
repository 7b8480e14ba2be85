// The child's own copy texts, kept in the child's storage.

import { istObjekt, jsonLesen } from "../core/index.js";
import { EIGENE_TEXTE } from "../storage/schluessel.js";
import { aktiverSpeicher, lesen, schreiben, type Speicher } from "../storage/speicher.js";
import type { Vorlage } from "./vorlagen.js";

const PRAEFIX = "eigen-";

/** A free id for a new own text: "eigen-" and the first free number from the count plus one. */
export function neueId(liste: readonly Vorlage[]): string {
  let n = liste.length + 1;
  while (liste.some((v) => v.id === PRAEFIX + n)) n += 1;
  return PRAEFIX + n;
}

function istEintrag(wert: unknown): wert is Vorlage {
  if (!istObjekt(wert)) return false;
  const { id, titel, text } = wert;
  return typeof id === "string" && typeof titel === "string" && typeof text === "string" && text !== "";
}

/** The child's own texts in the order they were added. */
export class EigeneTexte {
  /** The texts in the order they were added. */
  liste: Vorlage[];

  /** Starts from the given texts (none by default). */
  constructor(liste: Vorlage[] = []) {
    this.liste = liste;
  }

  /** A copy of the list. */
  alle(): Vorlage[] {
    return this.liste.slice();
  }

  /** The text with this id, or null. */
  finden(id: string): Vorlage | null {
    return this.liste.find((v) => v.id === id) ?? null;
  }

  /** Appends a text under a new id and returns it; does not save. */
  hinzufuegen(titel: string, text: string): Vorlage {
    const vorlage: Vorlage = { id: neueId(this.liste), titel, text };
    this.liste.push(vorlage);
    return vorlage;
  }

  /** Removes every text with this id; does not save. */
  entfernen(id: string): void {
    this.liste = this.liste.filter((v) => v.id !== id);
  }

  /** The stored form: a JSON array of {id, titel, text} in list order. */
  alsJson(): string {
    return JSON.stringify(this.liste.map(({ id, titel, text }) => ({ id, titel, text })));
  }

  /** Builds the list from its stored form, keeping only readable entries; never fails. */
  static ausJson(json: string): EigeneTexte {
    const daten = jsonLesen(json);
    if (!Array.isArray(daten)) return new EigeneTexte();
    return new EigeneTexte(
      daten.filter(istEintrag).map(({ id, titel, text }) => ({ id, titel, text })),
    );
  }

  /** Writes the list to the storage; a failed write is ignored. */
  speichern(speicher: Speicher = aktiverSpeicher()): void {
    schreiben(speicher, EIGENE_TEXTE, this.alsJson());
  }

  /** Reads the list from the storage; absent, empty or unreadable gives an empty list. */
  static laden(speicher: Speicher = aktiverSpeicher()): EigeneTexte {
    const wert = lesen(speicher, EIGENE_TEXTE);
    if (wert == null || wert === "") return new EigeneTexte();
    return EigeneTexte.ausJson(wert);
  }
}
