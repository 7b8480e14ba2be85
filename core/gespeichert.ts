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

/** A finite number that is not below zero: a time, a sum of times or a best speed. */
export function istZahlAbNull(wert: unknown): wert is number {
  return typeof wert === "number" && Number.isFinite(wert) && wert >= 0;
}

/**
 * A count: a whole number from zero on, small enough to be counted on exactly. A damaged
 * file with a negative or broken count would otherwise hold every later count off.
 */
export function istAnzahl(wert: unknown): wert is number {
  return Number.isSafeInteger(wert) && (wert as number) >= 0;
}

/** A share from 0 to 1, such as an accuracy. */
export function istAnteil(wert: unknown): wert is number {
  return typeof wert === "number" && wert >= 0 && wert <= 1;
}

/**
 * The members of an object whose values pass `lesen` (which answers undefined to drop one).
 * Names listed in `folge` come first, in that order; the object's own order follows for the rest.
 */
export function mitgliederLesen<T>(
  wert: unknown,
  lesen: (name: string, wert: unknown) => T | undefined,
  folge: readonly string[] = [],
): Map<string, T> {
  const ergebnis = new Map<string, T>();
  if (!istObjekt(wert)) return ergebnis;
  const gesehen = new Set<string>();
  for (const name of [...folge, ...Object.keys(wert)]) {
    if (gesehen.has(name) || !Object.prototype.hasOwnProperty.call(wert, name)) continue;
    gesehen.add(name);
    const gelesen = lesen(name, wert[name]);
    if (gelesen !== undefined) ergebnis.set(name, gelesen);
  }
  return ergebnis;
}

/**
 * The member names, in the order they stand in the text, of the object that member `mitglied`
 * of the top-level object holds. A parsed object cannot tell this order, since JavaScript puts
 * names such as "1" before all others. The text must be valid JSON.
 */
export function namenFolge(text: string, mitglied: string): string[] {
  const namen: string[] = [];
  // One entry per open object or array; `ziel` marks the object whose names are wanted.
  const offen: { objekt: boolean; nameKommt: boolean; ziel: boolean }[] = [];
  let obererName: string | null = null;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    const innen = offen[offen.length - 1];
    if (c === '"') {
      let ende = i + 1;
      while (ende < text.length && text[ende] !== '"') ende += text[ende] === "\\" ? 2 : 1;
      if (innen?.objekt === true && innen.nameKommt) {
        innen.nameKommt = false;
        const name = JSON.parse(text.slice(i, ende + 1)) as string;
        if (offen.length === 1) obererName = name;
        else if (innen.ziel) namen.push(name);
      }
      i = ende;
    } else if (c === "{" || c === "[") {
      const ziel = c === "{" && offen.length === 1 && obererName === mitglied;
      // A repeated member replaces the earlier one when parsed; so do its names here.
      if (ziel) namen.length = 0;
      offen.push({ objekt: c === "{", nameKommt: c === "{", ziel });
    } else if (c === "}" || c === "]") {
      offen.pop();
    } else if (c === "," && innen?.objekt === true) {
      innen.nameKommt = true;
    }
  }
  return namen;
}

/** A map as compact JSON object text, its members in the map's order whatever their names. */
export function objektText<T>(karte: ReadonlyMap<string, T>): string {
  const mitglieder: string[] = [];
  for (const [name, wert] of karte) mitglieder.push(`${JSON.stringify(name)}:${JSON.stringify(wert)}`);
  return `{${mitglieder.join(",")}}`;
}

/** A map as a JSON object, in the map's order. */
export function alsObjekt<T>(karte: ReadonlyMap<string, T>): JsonObjekt {
  const objekt: JsonObjekt = {};
  for (const [name, wert] of karte) {
    Object.defineProperty(objekt, name, { value: wert, enumerable: true, writable: true, configurable: true });
  }
  return objekt;
}
