// What the practice screen remembers in the child's storage as plain text: the area, the lesson,
// the copy text and the speed record.
import { ganzzahlText } from "../../core/index.js";
import { type EigeneTexte, type Vorlage, vorlageFuer } from "../../copytest/index.js";
import { type Fortschritt, LEKTIONEN, type Lektion, lektionFuer } from "../../lessons/index.js";
import { ABSCHRIFTTEXT, LEKTION, MODUS, REKORD_APM } from "../../storage/schluessel.js";
import { lesen, schreiben, type Speicher } from "../../storage/speicher.js";
import { type Modus, istModus } from "./bereich.js";

/** The remembered area; anything else means free practice. */
export function gemerkterModus(speicher: Speicher): Modus {
  const wert = lesen(speicher, MODUS);
  return istModus(wert) ? wert : "frei";
}

/** The remembered lesson; none means the next one by progress, an unknown id the first lesson. */
export function gemerkteLektion(speicher: Speicher, fortschritt: Fortschritt): Lektion {
  const id = lesen(speicher, LEKTION);
  return id == null ? fortschritt.naechste(LEKTIONEN) : lektionFuer(id);
}

/** The remembered copy text; an own text comes back while the child still has it. */
export function gemerkteVorlage(speicher: Speicher, eigene: EigeneTexte): Vorlage {
  const id = lesen(speicher, ABSCHRIFTTEXT);
  return (id != null ? eigene.finden(id) : null) ?? vorlageFuer(id);
}

/** The stored speed record, or null when it is missing or no finite number. */
export function rekordLesen(speicher: Speicher): number | null {
  const wert = lesen(speicher, REKORD_APM);
  if (wert == null || wert.trim() === "") return null;
  const zahl = Number(wert);
  return Number.isFinite(zahl) ? zahl : null;
}

/** Stores a new speed record as a whole number. */
export function rekordSchreiben(speicher: Speicher, apm: number): void {
  schreiben(speicher, REKORD_APM, ganzzahlText(apm));
}
