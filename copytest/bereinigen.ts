// Cleaning of own texts: typographic characters become typable ones, white space is tidied.

import { tasteFuer } from "../core/index.js";

/** One row of the cleaning table: every match of `muster` becomes `durch`. */
export interface Ersetzung {
  /** The characters replaced, as a global pattern. */
  muster: RegExp;
  /** What replaces each of them. */
  durch: string;
}

/** The result of cleaning a text. */
export interface Bereinigung {
  /** The cleaned text. */
  text: string;
  /** How many characters the replacement table changed. */
  ersetzt: number;
  /**
   * Characters of the cleaned text that no key types, newline excepted, each once in order;
   * an emoji or another character made of several code points is listed as it was written.
   */
  rest: string[];
}

/**
 * Stands in the text for a character that takes more than one code unit and no key types
 * (an emoji, a flag, a letter with a mark no key makes): the sheet shows it as one boxed
 * placeholder, and the child meets it as one position, not as two broken halves.
 */
export const PLATZHALTER = "\uFFFC";

/**
 * An emoji as it is written: a flag (two regional indicators), a keycap, or a pictograph
 * with its variation selector, skin tone and tags, joined to further pictographs by zero
 * width joiners. A lone regional indicator counts as one too, and so does a placeholder
 * already in the text.
 */
const BILDZEICHEN =
  /\uFFFC|[#*0-9]\uFE0F?\u20E3|\p{Regional_Indicator}{1,2}|\p{Extended_Pictographic}[\uFE0E\uFE0F\p{Emoji_Modifier}\u{E0020}-\u{E007F}]*(?:\u200D\p{Extended_Pictographic}[\uFE0E\uFE0F\p{Emoji_Modifier}\u{E0020}-\u{E007F}]*)*/gu;

/**
 * What is left after the cleaning table that one position cannot hold: a letter with
 * combining marks, a character beyond the first plane, a lone surrogate; and the
 * placeholders already set.
 */
const MEHRTEILIG = /[^\p{M}\n]\p{M}+|[\u{10000}-\u{10FFFF}]|[\uD800-\uDFFF]|\uFFFC/gu;

/**
 * Emoji become placeholders before the cleaning table runs, since the table removes the
 * joiners that hold an emoji sequence together. Answers the text and, in order, what each
 * placeholder in it stands for (a placeholder already in the text stands for itself). A
 * pictograph of a single code unit (©, ☺) keeps its one position and stays itself.
 */
function bildzeichenErsetzen(text: string): { text: string; originale: string[] } {
  const originale: string[] = [];
  const aus = text.replace(BILDZEICHEN, (treffer) => {
    if (treffer.length === 1 && treffer !== PLATZHALTER) return treffer;
    originale.push(treffer);
    return PLATZHALTER;
  });
  return { text: aus, originale };
}

/**
 * The cleaned text with every other character that one position cannot hold replaced by
 * `PLATZHALTER`, and the distinct untypeable characters (newline excepted) as they were
 * written, in order of first appearance. A decomposed letter is composed first, so "a"
 * with a combining diaeresis is the "ä" its key types.
 */
function restZusammenfassen(text: string, bilder: readonly string[]): { text: string; rest: string[] } {
  const originale: string[] = [];
  let naechstesBild = 0;
  const aus = text.replace(MEHRTEILIG, (treffer) => {
    if (treffer === PLATZHALTER) {
      originale.push(bilder[naechstesBild++] ?? PLATZHALTER);
      return PLATZHALTER;
    }
    const zusammen = treffer.normalize("NFC");
    if (zusammen.length === 1) return zusammen;
    originale.push(treffer);
    return PLATZHALTER;
  });
  const rest = new Set<string>();
  let naechstes = 0;
  for (const zeichen of aus) {
    if (zeichen === PLATZHALTER) rest.add(originale[naechstes++] ?? PLATZHALTER);
    else if (zeichen !== "\n" && tasteFuer(zeichen) == null) rest.add(zeichen);
  }
  return { text: aus, rest: [...rest] };
}

/**
 * A text (an own text stored before its emoji were cleaned, say) with every untypeable
 * character of more than one code unit as one `PLATZHALTER`; the rest as it stands.
 */
export function untippbareZusammenfassen(text: string): string {
  const { text: ohneBilder, originale } = bildzeichenErsetzen(text);
  return restZusammenfassen(ohneBilder, originale).text;
}

/** The replacements in the order they are applied. */
export const ERSETZUNGEN: readonly Ersetzung[] = [
  // Typographic double quotation marks and guillemets become the straight double quote.
  { muster: /[\u201E\u201C\u201D\u00AB\u00BB]/g, durch: '"' },
  // The typographic apostrophes and single quotation marks become the straight apostrophe
  // (Shift and "#"), so "geht’s" is still practised as German.
  { muster: /[\u201A\u2018\u2019]/g, durch: "'" },
  { muster: /[\u2013\u2014\u2212]/g, durch: "-" },
  { muster: /\u2026/g, durch: "..." },
  { muster: /[\u00A0\u202F\u2009\u200A\u2007]/g, durch: " " },
  // An alternation, since a class holding the zero width joiner reads as one joined character.
  { muster: /\u00AD|\u200B|\u200C|\u200D|\uFEFF/g, durch: "" },
  { muster: /\u2044/g, durch: "/" },
  { muster: /[\u2022\u00B7]/g, durch: "-" },
  { muster: /\t/g, durch: " " },
  // A carriage return with its line feed is one line end and counts once.
  { muster: /\r\n?/g, durch: "\n" },
];

const RAND = /^\p{White_Space}+|\p{White_Space}+$/gu;

/** Cleans a pasted or loaded text for typing and lists what still cannot be typed. */
export function bereinigen(roh: string): Bereinigung {
  const { text: ohneBilder, originale } = bildzeichenErsetzen(roh);
  let text = ohneBilder;
  let ersetzt = 0;
  for (const { muster, durch } of ERSETZUNGEN) {
    text = text.replace(muster, () => {
      ersetzt += 1;
      return durch;
    });
  }
  text = text.replace(/ {2,}/g, " ");
  // Lines are trimmed before newline runs are collapsed: a line that held only spaces is
  // then empty, and its newlines join the run, so a child never has to type more than one
  // empty line.
  text = text
    .split("\n")
    .map((zeile) => zeile.replace(RAND, ""))
    .join("\n");
  text = text.replace(/\n{3,}/g, "\n\n");
  text = text.replace(RAND, "");
  return { ...restZusammenfassen(text, originale), ersetzt };
}
