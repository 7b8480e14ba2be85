// Reading stored records forgivingly: whatever passes its shape test is kept,
// everything else is dropped without a message.

/** A plain JSON object (not null, not an array). */
export type JsonObjekt = Record<string, unknown>;

/** True for a plain JSON object. */
export function istObjekt(wert: unknown): wert is JsonObjekt {
  return typeof wert === "object" && wert !== null && !Array.isArray(wert);
}

/** Parses JSON text; anything unreadable gives undefined. */
export function jsonLesen(text: string): unknown {
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

/** A number that is not below zero. */
export function istZahlAbNull(wert: unknown): wert is number {
  return typeof wert === "number" && Number.isFinite(wert) && wert >= 0;
}

/** The members of an object whose values pass `lesen` (which answers undefined to drop one). */
export function mitgliederLesen<T>(
  wert: unknown,
  lesen: (name: string, wert: unknown) => T | undefined,
): Map<string, T> {
  const ergebnis = new Map<string, T>();
  if (!istObjekt(wert)) return ergebnis;
  for (const [name, inhalt] of Object.entries(wert)) {
    const gelesen = lesen(name, inhalt);
    if (gelesen !== undefined) ergebnis.set(name, gelesen);
  }
  return ergebnis;
}

/** A map as a JSON object, in the map's order. */
export function alsObjekt<T>(karte: ReadonlyMap<string, T>): JsonObjekt {
  const objekt: JsonObjekt = {};
  for (const [name, wert] of karte) {
    Object.defineProperty(objekt, name, { value: wert, enumerable: true, writable: true, configurable: true });
  }
  return objekt;
}
