// Cleaning of own texts: typographic characters become typable ones, white space is tidied.

import { ohneTaste } from "../core/index.js";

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
  /** Characters of the cleaned text that no key types, newline excepted, each once in order. */
  rest: string[];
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
  let text = roh;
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
  return { text, ersetzt, rest: ohneTaste(text) };
}
