// The German QWERTZ keyboard as the program teaches it, and the lookup from a
// character to the key that types it.

import { type Finger, istLinks } from "./finger.js";

/** One key of the layout; records are compared by identity. */
export interface Taste {
  /** The character typed without shift, or the label of a special key. */
  readonly unten: string;
  /** The character typed with shift; special keys have none. */
  readonly oben?: string;
  /** The finger that strikes the key. */
  readonly finger: Finger;
  /** Width relative to a normal key; absent means 1. */
  readonly breite?: number;
  /** A special key: drawn, but never found by the character lookup. */
  readonly sonder?: boolean;
  /** A home-row rest position of its finger. */
  readonly grund?: boolean;
}

/** How a character is typed: its key, and which shift key to hold, if any. */
export interface Griff {
  readonly taste: Taste;
  readonly umschalt: boolean;
  readonly umschaltFinger?: Finger;
}

function t(unten: string, oben: string, finger: Finger, grund = false): Taste {
  return Object.freeze(grund ? { unten, oben, finger, grund: true } : { unten, oben, finger });
}

function s(unten: string, finger: Finger, breite: number): Taste {
  return Object.freeze({ unten, finger, breite, sonder: true });
}

/** The five rows of keys, left to right: 14, 13, 14, 13 and 1 keys. */
export const TASTENREIHEN: readonly (readonly Taste[])[] = Object.freeze([
  Object.freeze([
    t("^", "°", "kleinL"),
    t("1", "!", "kleinL"),
    t("2", '"', "ringL"),
    t("3", "§", "mittelL"),
    t("4", "$", "zeigeL"),
    t("5", "%", "zeigeL"),
    t("6", "&", "zeigeR"),
    t("7", "/", "zeigeR"),
    t("8", "(", "mittelR"),
    t("9", ")", "ringR"),
    t("0", "=", "kleinR"),
    t("ß", "?", "kleinR"),
    t("\u00b4", "`", "kleinR"),
    s("Rücktaste", "kleinR", 2),
  ]),
  Object.freeze([
    s("Tab", "kleinL", 1.5),
    t("q", "Q", "kleinL"),
    t("w", "W", "ringL"),
    t("e", "E", "mittelL"),
    t("r", "R", "zeigeL"),
    t("t", "T", "zeigeL"),
    t("z", "Z", "zeigeR"),
    t("u", "U", "zeigeR"),
    t("i", "I", "mittelR"),
    t("o", "O", "ringR"),
    t("p", "P", "kleinR"),
    t("ü", "Ü", "kleinR"),
    t("+", "*", "kleinR"),
  ]),
  Object.freeze([
    s("Feststell", "kleinL", 1.75),
    t("a", "A", "kleinL", true),
    t("s", "S", "ringL", true),
    t("d", "D", "mittelL", true),
    t("f", "F", "zeigeL", true),
    t("g", "G", "zeigeL"),
    t("h", "H", "zeigeR"),
    t("j", "J", "zeigeR", true),
    t("k", "K", "mittelR", true),
    t("l", "L", "ringR", true),
    t("ö", "Ö", "kleinR", true),
    t("ä", "Ä", "kleinR"),
    t("#", "'", "kleinR"),
    s("Enter", "kleinR", 1.75),
  ]),
  Object.freeze([
    s("Umschalt", "kleinL", 1.25),
    t("<", ">", "kleinL"),
    t("y", "Y", "kleinL"),
    t("x", "X", "ringL"),
    t("c", "C", "mittelL"),
    t("v", "V", "zeigeL"),
    t("b", "B", "zeigeL"),
    t("n", "N", "zeigeR"),
    t("m", "M", "zeigeR"),
    t(",", ";", "mittelR"),
    t(".", ":", "ringR"),
    t("-", "_", "kleinR"),
    s("Umschalt", "kleinR", 2.25),
  ]),
  Object.freeze([s("Leertaste", "daumen", 10)]),
]);

let tabelle: Map<string, Griff> | null = null;

// Built on first use; the first entry for a character wins.
function nachschlagen(): Map<string, Griff> {
  if (tabelle != null) return tabelle;
  const neu = new Map<string, Griff>();
  for (const reihe of TASTENREIHEN) {
    for (const taste of reihe) {
      if (taste.sonder === true) continue;
      if (!neu.has(taste.unten)) neu.set(taste.unten, Object.freeze({ taste, umschalt: false }));
      if (taste.oben !== undefined && !neu.has(taste.oben)) {
        const umschaltFinger: Finger = istLinks(taste.finger) ? "kleinR" : "kleinL";
        neu.set(taste.oben, Object.freeze({ taste, umschalt: true, umschaltFinger }));
      }
    }
  }
  const leertaste = TASTENREIHEN[4]?.[0];
  if (leertaste !== undefined) neu.set(" ", Object.freeze({ taste: leertaste, umschalt: false }));
  tabelle = neu;
  return neu;
}

/** The key and shift state that type one character, or null when no key types it. */
export function tasteFuer(zeichen: string): Griff | null {
  return nachschlagen().get(zeichen) ?? null;
}

/** Number of characters the lookup knows (48 unshifted, 48 shifted, the space). */
export function griffAnzahl(): number {
  return nachschlagen().size;
}

/** The distinct characters of a text that no key types, in order of first occurrence; never the newline. */
export function ohneTaste(text: string): string[] {
  const fehlend = new Set<string>();
  for (const zeichen of text) {
    if (zeichen === "\n") continue;
    if (tasteFuer(zeichen) == null) fehlend.add(zeichen);
  }
  return [...fehlend];
}
