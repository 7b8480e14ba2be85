// The seventeen lessons in the order of the path through the keyboard.

/** The goal of a lesson: speed in keystrokes per minute and share of correct keystrokes (0 to 1). */
export interface Lektionsziel {
  /** Keystrokes per minute. */
  readonly apm: number;
  /** Share of correct keystrokes, 0 to 1. */
  readonly genauigkeit: number;
}

/** One lesson of the catalog. */
export interface Lektion {
  /** Stable identifier, stored in progress, settings and the last-lesson key. */
  readonly id: string;
  /** German display name. */
  readonly name: string;
  /** The keys this lesson introduces; empty for lessons that introduce none. */
  readonly neu: readonly string[];
  /** Every character the lesson's practice words may use. */
  readonly erlaubt: string;
  /** The catalog goal. */
  readonly ziel: Lektionsziel;
}

// The key lessons add their new keys to one running string that starts with the space, so
// each of them allows everything the lessons before it taught.
const TASTENLEKTIONEN: readonly (readonly [string, string, string, number])[] = [
  ["grund", "Grundstellung", "asdfjklö", 90],
  ["ei", "e und i", "ei", 95],
  ["ru", "r und u", "ru", 100],
  ["wo", "w und o", "wo", 105],
  ["qp", "q und p", "qp", 110],
  ["vm", "v und m", "vm", 115],
  ["ck", "c und Komma", "c,", 120],
  ["xp", "x und Punkt", "x.", 125],
  ["ys", "y und Bindestrich", "y-", 130],
  ["gh", "g und h", "gh", 135],
  ["tz", "t und z", "tz", 140],
  ["bn", "b und n", "bn", 145],
  ["umlaute", "ä, ü und ß", "äüß", 150],
];

const GENAUIGKEIT = 0.97;

function lektion(id: string, name: string, neu: readonly string[], erlaubt: string, apm: number): Lektion {
  return Object.freeze({
    id,
    name,
    neu: Object.freeze([...neu]),
    erlaubt,
    ziel: Object.freeze({ apm, genauigkeit: GENAUIGKEIT }),
  });
}

function katalog(): readonly Lektion[] {
  const liste: Lektion[] = [];
  let laufend = " ";
  for (const [id, name, neu, apm] of TASTENLEKTIONEN) {
    laufend += neu;
    liste.push(lektion(id, name, [...neu], laufend, apm));
  }
  liste.push(lektion("umschalt", "Große Buchstaben", [], laufend, 150));
  liste.push(lektion("ziffern", "Zahlen", [..."0123456789"], laufend + "0123456789", 140));
  liste.push(lektion("saetze", "Ganze Sätze", [], "", 160));
  liste.push(lektion("schwaechen", "Deine Schwachstellen", [], "", 150));
  return Object.freeze(liste);
}

/** The ordered list of all 17 lessons: 13 key lessons, then capitals, digits, sentences, weak spots. */
export const LEKTIONEN: readonly Lektion[] = katalog();
