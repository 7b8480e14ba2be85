// Lookup of copy texts and their lengthening to the duration of a copy.

import type { EigeneTexte } from "./eigene-texte.js";
import { VORLAGEN, type Vorlage } from "./vorlagen.js";

/** Characters of text that each minute of a copy provides. */
export const ZEICHEN_JE_MINUTE = 500;

/** The built-in copy text with this id, or the first built-in text when none has it. */
export function vorlageFuer(id: string | null | undefined): Vorlage {
  const erste = VORLAGEN[0];
  if (erste == null) throw new Error("Keine Vorlagen");
  return VORLAGEN.find((v) => v.id === id) ?? erste;
}

/** The built-in copy texts in catalog order, then the child's own texts in list order. */
export function alleVorlagen(eigene: EigeneTexte): Vorlage[] {
  return [...VORLAGEN, ...eigene.alle()];
}

/** The text repeated, a newline between the copies, until it fills `minuten` of a copy. */
export function verlaengern(text: string, minuten: number, zeichenJeMinute: number = ZEICHEN_JE_MINUTE): string {
  // An empty text would never grow; it stays empty rather than looping for ever.
  if (text === "") return text;
  const ziel = minuten * zeichenJeMinute;
  const teile = [text];
  let laenge = text.length;
  while (laenge < ziel) {
    teile.push(text);
    laenge += text.length + 1;
  }
  return teile.join("\n");
}
