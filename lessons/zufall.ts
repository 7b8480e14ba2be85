// Random draws for the exercise texts. Every draw is one call of the random source, so a
// fixed source gives a fixed text.

/** A random source: each call gives a uniform number in [0, 1). */
export type Zufall = () => number;

/** Picks the element at index ⌊zufall() × length⌋ of a non-empty list, with one call of `zufall`. */
export function ziehen<T>(liste: readonly T[], zufall: Zufall = Math.random): T {
  if (liste.length === 0) throw new RangeError("ziehen braucht eine nicht leere Liste");
  return liste[Math.floor(zufall() * liste.length)] as T;
}

/** `anzahl` groups of three characters, each drawn one after the other from `zeichen`. */
export function dreiergruppen(zeichen: readonly string[], anzahl: number, zufall: Zufall = Math.random): string[] {
  const gruppen: string[] = [];
  for (let i = 0; i < anzahl; i++) {
    gruppen.push(ziehen(zeichen, zufall) + ziehen(zeichen, zufall) + ziehen(zeichen, zufall));
  }
  return gruppen;
}
