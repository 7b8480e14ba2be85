import { describe, expect, it } from "vitest";
import {
  LEKTIONEN,
  type Lektion,
  type Zufall,
  dreiergruppen,
  NOMEN,
  grossbuchstabenText,
  lektionFuer,
  uebungstext,
  woerterAus,
  zahlenText,
  ziehen,
} from "./index.js";
import { folge as skript, gesaet } from "../tests/support/probezufall.js";

const folge = (werte: readonly number[]): Zufall => skript(werte).zufall;

const SAATEN = Array.from({ length: 60 }, (_, i) => i + 1);

// Each part must be whole, and the text must stop with the first part that reaches the length.
function pruefeRahmen(text: string, teile: readonly string[], laenge = 140): void {
  expect(teile.join(" ")).toBe(text);
  expect(text).not.toMatch(/^ | $| {2}/);
  expect(text.length).toBeGreaterThanOrEqual(laenge);
  expect(teile.slice(0, -1).join(" ").length).toBeLessThan(laenge);
}

const tastenlektionen = LEKTIONEN.slice(0, 13);

describe("ziehen and dreiergruppen", () => {
  it("takes the element at the floor of random times length, one call per character", () => {
    expect(ziehen(["a", "b", "c"], () => 0)).toBe("a");
    expect(ziehen(["a", "b", "c"], () => 0.34)).toBe("b");
    expect(ziehen(["a", "b", "c"], () => 0.9999)).toBe("c");
    expect(dreiergruppen(["a", "b"], 2, folge([0, 0.5, 0, 0.9, 0.9, 0.1]))).toEqual(["aba", "bba"]);
    expect(() => ziehen([], () => 0)).toThrow(RangeError);
  });
});

describe("uebungstext of the key lessons", () => {
  it("gives four groups of e's and then the first word with a new key when chance is always 0", () => {
    expect(uebungstext(lektionFuer("ei"), 140, () => 0)).toBe("eee eee eee eee" + " alle".repeat(25));
  });

  it("draws the choice before the word and takes any usable word from 0.75 on", () => {
    const text = uebungstext(lektionFuer("ei"), 29, folge([...Array(12).fill(0), 0.75, 0, 0.7499, 0]));
    expect(text).toBe("eee eee eee eee als alle alle");
  });

  it.each(tastenlektionen.map((l) => [l.id, l] as const))(
    "%s opens with four groups of its new keys and goes on with whole usable words",
    (_, lektion) => {
      const woerter = new Set(woerterAus(lektion.erlaubt));
      for (const saat of SAATEN) {
        const text = uebungstext(lektion, 140, gesaet(saat));
        const teile = text.split(" ");
        pruefeRahmen(text, teile);
        for (const gruppe of teile.slice(0, 4)) {
          expect(gruppe).toHaveLength(3);
          for (const z of gruppe) expect(lektion.neu).toContain(z);
        }
        for (const wort of teile.slice(4)) expect(woerter.has(wort)).toBe(true);
      }
    },
  );

  it.each([
    ["xp", /[x.]/],
    ["ys", /[y-]/],
  ])("keeps the new keys of %s, which no practice word holds, inside its four opening groups", (id, neue) => {
    for (const saat of SAATEN) {
      const teile = uebungstext(lektionFuer(id), 140, gesaet(saat)).split(" ");
      expect(teile.slice(4).join(" ")).not.toMatch(neue);
    }
  });

  it("draws the words of \"ck\", where a single word holds a new key, from all usable words alike", () => {
    const woerter = SAATEN.flatMap((saat) => uebungstext(lektionFuer("ck"), 140, gesaet(saat)).split(" ").slice(4));
    expect(woerter.filter((wort) => /[c,]/.test(wort)).every((wort) => wort === "decke")).toBe(true);
    // One word in 45 would be "decke"; a pool of that word alone would give it three times in four.
    expect(woerter.filter((wort) => wort === "decke").length / woerter.length).toBeLessThan(0.1);
  });

  it("leans towards words with a new key", () => {
    const lektion = lektionFuer("gh");
    let mitNeuen = 0;
    let alle = 0;
    for (const saat of SAATEN) {
      for (const wort of uebungstext(lektion, 140, gesaet(saat)).split(" ").slice(4)) {
        alle++;
        if (/[gh]/.test(wort)) mitNeuen++;
      }
    }
    // Three of four words come from the words with g or h; of the rest, 18 in 62 have one too.
    expect(mitNeuen / alle).toBeGreaterThan(0.7);
  });

  it("adds three groups at a time when a lesson has fewer than six usable words", () => {
    const nurQ: Lektion = { id: "probe", name: "Probe", neu: ["q"], erlaubt: " q", ziel: { apm: 1, genauigkeit: 1 } };
    // 4 opening groups make 15 characters; each further step of three groups adds 12.
    expect(uebungstext(nurQ, 140, gesaet(1))).toBe(Array(37).fill("qqq").join(" "));
    const ohneNeue: Lektion = { ...nurQ, neu: [], erlaubt: " ab" };
    const text = uebungstext(ohneNeue, 140, gesaet(2));
    expect(text).toMatch(/^[ab]{3}( [ab]{3})*$/);
    expect(text.split(" ").length % 3).toBe(0);
  });

  const alleTasten = lektionFuer("umlaute").erlaubt;
  it.each([
    ["six usable words take words", " ajdls", "j", "jjj jjj jjj jjj als"],
    ["five usable words take groups", " adls", "d", "ddd ddd ddd ddd ddd ddd ddd"],
    ["four words with the new key are the pool", alleTasten, "ß", "ßßß ßßß ßßß ßßß füße"],
    ["three words with the new key leave all words as the pool", alleTasten, "v", "vvv vvv vvv vvv als"],
  ])("at the bounds: %s", (_, erlaubt, neu, erwartet) => {
    const lektion: Lektion = { id: "probe", name: "Probe", neu: [neu], erlaubt, ziel: { apm: 1, genauigkeit: 1 } };
    expect(uebungstext(lektion, 16, () => 0)).toBe(erwartet);
  });

  it.each(["saetze", "schwaechen"])("gives a text of the last key lesson when handed %s", (id) => {
    expect(uebungstext(lektionFuer(id), 140, gesaet(7))).toBe(uebungstext(lektionFuer("umlaute"), 140, gesaet(7)));
  });
});

describe("grossbuchstabenText", () => {
  it("writes whole usable words, capitalising the first and every noun only, with no groups", () => {
    const lektion = lektionFuer("umschalt");
    const woerter = new Set(woerterAus(lektion.erlaubt));
    for (const saat of SAATEN) {
      const text = uebungstext(lektion, 140, gesaet(saat));
      const teile = text.split(" ");
      pruefeRahmen(text, teile);
      teile.forEach((wort, i) => {
        const klein = wort.charAt(0).toLowerCase() + wort.slice(1);
        expect(woerter.has(klein)).toBe(true);
        expect(wort !== klein, wort).toBe(i === 0 || NOMEN.has(klein));
      });
    }
  });

  it("capitalises a leading umlaut of a noun and leaves verbs and adjectives small", () => {
    const lektion = lektionFuer("umschalt");
    const woerter = woerterAus(lektion.erlaubt);
    const bei = (wort: string) => (woerter.indexOf(wort) + 0.5) / woerter.length;
    const worte = ["über", "übung", "bleiben", "müde", "haus", "üben"];
    expect(grossbuchstabenText(lektion, 33, folge(worte.map(bei)))).toBe("Über Übung bleiben müde Haus üben");
  });
});

describe("zahlenText", () => {
  const ziffern = lektionFuer("ziffern");

  it("draws the form first and then the characters from left to right", () => {
    const zufall = folge([0.1, 0.15, 0.95, 0, 0.45, 0.5, 0.75, 0.35, 0.05, 0.7, 0.25, 0.45, 0, 0.9, 0.1, 0.2, 0.3]);
    expect(zahlenText(ziffern, 20, zufall)).toBe("1904 7.30 24 als 123");
  });

  it.each([
    [0.3499, /^[12]\d{3}$/],
    [0.35, /^\d\.\d\d$/],
    [0.5999, /^\d\.\d\d$/],
    [0.6, /^\d\d als$/],
    [0.7999, /^\d\d als$/],
    [0.8, /^\d{3}$/],
  ])("takes the form of a draw of %f", (r, form) => {
    expect(zahlenText(ziffern, 1, folge([r]))).toMatch(form);
  });

  it("writes three digits instead of a counted word when the lesson has no words", () => {
    const ohneWoerter: Lektion = { ...ziffern, erlaubt: "0123456789" };
    expect(zahlenText(ohneWoerter, 1, folge([0.7, 0.1, 0.2, 0.3]))).toBe("123");
  });

  it("holds only the four number forms and whole lower-case words", () => {
    const woerter = new Set(woerterAus(ziffern.erlaubt));
    for (const saat of SAATEN) {
      const text = uebungstext(ziffern, 140, gesaet(saat));
      const teile = text.match(/\d\d [a-zäöüß]+|\S+/g) ?? [];
      pruefeRahmen(text, teile);
      for (const teil of teile) {
        const gezaehlt = /^\d\d ([a-zäöüß]+)$/.exec(teil);
        if (gezaehlt != null) expect(woerter.has(gezaehlt[1] as string)).toBe(true);
        else expect(teil).toMatch(/^([12]\d{3}|\d\.\d\d|\d{3})$/);
      }
    }
  });
});
