import { describe, expect, it } from "vitest";
import { Lauf, type Anschlag } from "../core/index.js";
import {
  anschlaegeFuer,
  bewerten,
  bisLetztemTreffer,
  erlaubteFehlerprozent,
  fehlerZaehlen,
  noteFuer,
  ohneLetzte,
} from "./bewertung.js";
import { NORM_SKALA, REALSCHUL_SKALA, vorgabeRegeln, type AbschriftRegeln } from "./regeln.js";

// The records of copying `erwartet` as `getippt`, position by position.
function abschrift(erwartet: string, getippt: string = erwartet): Anschlag[] {
  return [...erwartet].map((e, i) => {
    const zeichen = getippt[i] ?? "";
    return { zeichen, erwartet: e, richtig: zeichen === e };
  });
}

function regeln(aenderung: Partial<AbschriftRegeln>): AbschriftRegeln {
  return { ...vorgabeRegeln(), ...aenderung };
}

describe("anschlaegeFuer", () => {
  it.each([
    ["A", true, 2],
    ["A", false, 1],
    ["a", true, 1],
    ["%", true, 2],
    [" ", true, 1],
    ["\n", true, 1],
    ["\n", false, 1],
    ["€", true, 1],
  ])("%j with shift counting %s costs %i", (zeichen, umschalt, kosten) => {
    expect(anschlaegeFuer(zeichen, umschalt)).toBe(kosten);
  });

  it("counts shift by default: Das A costs seven", () => {
    expect([..."Das A"].reduce((s, z) => s + anschlaegeFuer(z), 0)).toBe(7);
  });
});

describe("fehlerZaehlen", () => {
  it.each([
    ["Katze", "Kstzr", 4, 1],
    // Two misses three keystrokes apart inside one word.
    ["Fahrrad", "Fxhrxad", 4, 1],
    ["Fahrrad", "Fxhrxad", 0, 2],
    // The same two misses in two words: the space closes the window.
    ["ab cd", "xb xd", 4, 2],
    ["ab\ncd", "xb\nxd", 4, 2],
    // A miss where a space belongs counts even inside an open window.
    ["ab cd", "xbxcd", 4, 2],
    // The window spans exactly four keystrokes, right or wrong.
    ["abcdef", "xbcdxf", 4, 1],
    ["abcdef", "xbcdex", 4, 2],
    ["abcdef", "xxxxxx", 4, 2],
    ["abc", "abc", 4, 0],
  ])("%j typed as %j with grace %i counts %i", (erwartet, getippt, schonfrist, fehler) => {
    expect(fehlerZaehlen(abschrift(erwartet, getippt), schonfrist)).toBe(fehler);
  });
});

describe("slips in a copy", () => {
  const TEXT = "Im Garten spielen\nKinder. Der Hund bellt.";

  // Each slip counts once, and the run stands where the child meant to be: every later word
  // scores as if the slip had not happened.
  it.each([
    ["a letter left out", "Im Grten spielen\nKinder.", 1, 5],
    ["a letter doubled", "Im Gaarten spielen\nKinder.", 1, 5],
    ["two letters swapped", "Im Gatren spielen\nKinder.", 1, 2],
    ["a word cut short", "Im Gar spielen\nKinder.", 1, 3],
    ["a space left out", "ImGarten spielen\nKinder.", 1, 1],
    ["a second space", "Im  Garten spielen\nKinder.", 1, 1],
    ["a line end typed as a space", "Im Garten spielen Kinder.", 1, 1],
    ["a line end left out", "Im Garten spielenKinder.", 1, 1],
    ["a whole word left out", "Im spielen\nKinder.", 1, 7],
    ["a word typed twice", "Im Im Garten spielen\nKinder.", 1, 3],
  ])("%s", (_fall, getippt, fehler, ohneSchonfrist) => {
    const lauf = new Lauf(TEXT);
    for (const z of getippt) lauf.tippe(z, 0);
    expect(lauf.position).toBe(25);
    expect([fehlerZaehlen(lauf.anschlaege, 4), fehlerZaehlen(lauf.anschlaege, 0)]).toEqual([fehler, ohneSchonfrist]);
  });

  it("scores a long copy with one letter left out as one error, keystrokes as struck", () => {
    const text = "Wir gehen im Garten spazieren und sehen dort viele bunte Blumen. ".repeat(5);
    const lauf = new Lauf(text);
    for (const z of text.replace("im Garten", "im Grten")) lauf.tippe(z, 0);
    const b = bewerten(lauf.anschlaege, 60000, regeln({ mindestAnschlaege: 0 }));
    const sauber = bewerten(abschrift(text), 60000, regeln({ mindestAnschlaege: 0 }));
    expect(b.fehler).toBe(1);
    expect(b.anschlaege).toBe(sauber.anschlaege - 1);
    expect(b.zeichen).toBe(text.length - 1);
  });
});

describe("record trimming", () => {
  it("bisLetztemTreffer drops only the trailing wrong records", () => {
    const kopie = abschrift("abcdefgh", "xbcdzzzz");
    expect(bisLetztemTreffer(kopie)).toEqual(kopie.slice(0, 4));
    expect(bisLetztemTreffer(abschrift("ab", "xy"))).toEqual([]);
  });

  it.each([
    [0, 3],
    [2, 1],
    [3, 0],
    [10, 0],
  ])("ohneLetzte with %i keeps %i of three", (n, bleiben) => {
    expect(ohneLetzte(abschrift("abc"), n)).toHaveLength(bleiben);
  });
});

describe("noteFuer", () => {
  it.each([
    [0, 1],
    [0.08, 1],
    [0.0801, 2],
    [0.19, 2],
    [0.33, 3],
    [0.5, 4],
  ])("%f %% earns grade %i on the default scale, limits inclusive", (prozent, note) => {
    expect(noteFuer(prozent)?.note).toBe(note);
  });

  it("gives no grade above the last limit or on an empty scale", () => {
    expect(noteFuer(0.51)).toBeNull();
    expect(noteFuer(0, [])).toBeNull();
    expect(noteFuer(0.45, REALSCHUL_SKALA())?.name).toBe("mangelhaft");
  });

  it("takes the last row's limit as the allowed percentage, 0.5 without rows", () => {
    expect(erlaubteFehlerprozent(REALSCHUL_SKALA())).toBe(0.5);
    expect(erlaubteFehlerprozent([{ bis: 1.2, note: 4, name: "x" }])).toBe(1.2);
    expect(erlaubteFehlerprozent([])).toBe(0.5);
  });

  it("hands out fresh scales and rules on every call", () => {
    const skala = NORM_SKALA();
    skala.pop();
    (skala[0] as { bis: number }).bis = 9;
    vorgabeRegeln().skala.length = 0;
    expect(NORM_SKALA()).toHaveLength(4);
    expect(NORM_SKALA()[0]?.bis).toBe(0.08);
    expect(vorgabeRegeln().skala).toHaveLength(4);
  });
});

describe("bewerten", () => {
  it("scores a copy ending in wrong records as if they had never been typed", () => {
    const sauber = abschrift("Der Hund");
    const mitSchluss = [...sauber, ...abschrift("ABCDE", "xxxxx")];
    expect(bewerten(mitSchluss, 60000)).toEqual(bewerten(sauber, 60000));
  });

  it("exempts the last records from errors but still counts their keystrokes", () => {
    // The miss at "e" lies within the last ten records, which end in right keystrokes.
    const kopie = abschrift("Hallo du lieber Tag", "Hallo du liXber Tag");
    const b = bewerten(kopie, 60000, regeln({ mindestAnschlaege: 0 }));
    expect(b.fehler).toBe(0);
    expect(b.zeichen).toBe(19);
    expect(b.anschlaege).toBe(21);
    expect(bewerten(kopie, 60000, regeln({ letzteAnschlaegeFrei: 0 })).fehler).toBe(1);
  });

  it("takes the cost from the expected character and the grace window from the rules", () => {
    const kopie = abschrift("Abc Abc", "abc Abc");
    expect(bewerten(kopie, 60000, regeln({ letzteAnschlaegeFrei: 0 })).anschlaege).toBe(9);
    expect(bewerten(kopie, 60000, regeln({ letzteAnschlaegeFrei: 0, umschaltZaehlt: false })).anschlaege).toBe(7);
    const zweiFehler = abschrift("abcdefgh", "xbxdefgh");
    expect(bewerten(zweiFehler, 60000, regeln({ letzteAnschlaegeFrei: 0 })).fehler).toBe(1);
    expect(bewerten(zweiFehler, 60000, regeln({ letzteAnschlaegeFrei: 0, fehlerSchonfrist: 0 })).fehler).toBe(2);
  });

  it("fails a faultless copy below the minimum, and passes it at the minimum", () => {
    const knapp = bewerten(abschrift("a".repeat(599)));
    expect(knapp.note?.note).toBe(1);
    expect(knapp.grund).toBe("mindestleistung");
    expect(knapp.bestanden).toBe(false);
    const genug = bewerten(abschrift("a".repeat(600)));
    expect(genug.grund).toBeNull();
    expect(genug.bestanden).toBe(true);
  });

  it("fails above the error limit whatever the length, and grades a percentage on a limit", () => {
    const text = "a".repeat(3000);
    const zuViel = bewerten(abschrift(text, [...text].map((a, i) => (i % 100 === 0 ? "x" : a)).join("")));
    expect(zuViel.fehler).toBe(30);
    expect(zuViel.grund).toBe("fehlergrenze");
    expect(zuViel.note).toBeNull();
    // One error in 200 keystrokes is exactly 0.5 %: still grade 4.
    const grenze = bewerten(abschrift("a".repeat(200), "x" + "a".repeat(199)), 60000, regeln({ mindestAnschlaege: 0 }));
    expect(grenze.fehlerprozent).toBe(0.5);
    expect(grenze.note?.note).toBe(4);
    expect(grenze.bestanden).toBe(true);
  });

  it("scores an empty copy with the first grade and grades nothing on an empty scale", () => {
    const leer = bewerten([]);
    expect(leer).toMatchObject({ anschlaege: 0, zeichen: 0, fehler: 0, fehlerprozent: 0, anschlaegeJeMinute: 0 });
    expect(leer.note?.note).toBe(1);
    expect(leer.grund).toBe("mindestleistung");
    expect(bewerten([], 0, regeln({ mindestAnschlaege: 0 })).bestanden).toBe(true);
    expect(bewerten(abschrift("a".repeat(700)), 60000, regeln({ skala: [] })).grund).toBe("fehlergrenze");
  });

  it("gives keystrokes per minute of the duration, and 0 for no duration", () => {
    const kopie = abschrift("a".repeat(120));
    expect(bewerten(kopie, 30000).anschlaegeJeMinute).toBe(240);
    expect(bewerten(kopie).anschlaegeJeMinute).toBe(12);
    expect(bewerten(kopie, 0).anschlaegeJeMinute).toBe(0);
  });
});
