// The rules of the copy-text test and the two preset grade scales.

/** One row of a grade scale: the error percentage up to which (inclusive) the grade is given. */
export interface Notenstufe {
  /** Upper limit of the error percentage in percent, inclusive (0.08 means 0.08 %). */
  bis: number;
  /** The grade, 1 to 6 in the settings dialog. */
  note: number;
  /** The grade's name. */
  name: string;
}

/** The rules a copy is scored by; the settings keep them as their group `abschrift`. */
export interface AbschriftRegeln {
  /** Length of a copy in minutes. */
  dauerMinuten: number;
  /** Keystrokes a copy needs to pass. */
  mindestAnschlaege: number;
  /** A character typed with the shift key counts as two keystrokes. */
  umschaltZaehlt: boolean;
  /** After a counted error, this many further keystrokes of the same word add no error. */
  fehlerSchonfrist: number;
  /** This many keystroke records at the end of a copy are exempt from errors. */
  letzteAnschlaegeFrei: number;
  /** The backspace key may take back keystrokes during a copy. */
  korrigieren: boolean;
  /** The grade scale, ordered by ascending `bis`. */
  skala: Notenstufe[];
}

/** Ten minutes in milliseconds: the duration a copy is scored with when none is given. */
export const ABSCHRIFT_DAUER_MS = 600000;

/** The default scale of competition typing; every call gives a fresh list the caller may change. */
export function NORM_SKALA(): Notenstufe[] {
  return [
    { bis: 0.08, note: 1, name: "sehr gut" },
    { bis: 0.19, note: 2, name: "gut" },
    { bis: 0.33, note: 3, name: "befriedigend" },
    { bis: 0.5, note: 4, name: "ausreichend" },
  ];
}

/** The scale in steps of a tenth of a percent used in schools; a fresh list per call. */
export function REALSCHUL_SKALA(): Notenstufe[] {
  return [
    { bis: 0.1, note: 1, name: "sehr gut" },
    { bis: 0.2, note: 2, name: "gut" },
    { bis: 0.3, note: 3, name: "befriedigend" },
    { bis: 0.4, note: 4, name: "ausreichend" },
    { bis: 0.5, note: 5, name: "mangelhaft" },
  ];
}

/** A fresh set of the default rules, with a fresh default scale. */
export function vorgabeRegeln(): AbschriftRegeln {
  return {
    dauerMinuten: 10,
    mindestAnschlaege: 600,
    umschaltZaehlt: true,
    fehlerSchonfrist: 4,
    letzteAnschlaegeFrei: 10,
    korrigieren: true,
    skala: NORM_SKALA(),
  };
}
