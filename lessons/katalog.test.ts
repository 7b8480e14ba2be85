import { describe, expect, it } from "vitest";
import { tasteFuer } from "../core/index.js";
import { LEKTIONEN, NOMEN, SATZGRUPPEN, WOERTER, lektionFuer, woerterAus, woerterMit, zielFuer } from "./index.js";

describe("LEKTIONEN", () => {
  it("lists the seventeen lessons in path order with their names, new keys and goals", () => {
    const zeilen = LEKTIONEN.map((l) => [l.id, l.name, l.neu.join(""), l.ziel.apm, l.ziel.genauigkeit]);
    expect(zeilen).toEqual([
      ["grund", "Grundstellung", "asdfjklö", 90, 0.97],
      ["ei", "e und i", "ei", 95, 0.97],
      ["ru", "r und u", "ru", 100, 0.97],
      ["wo", "w und o", "wo", 105, 0.97],
      ["qp", "q und p", "qp", 110, 0.97],
      ["vm", "v und m", "vm", 115, 0.97],
      ["ck", "c und Komma", "c,", 120, 0.97],
      ["xp", "x und Punkt", "x.", 125, 0.97],
      ["ys", "y und Bindestrich", "y-", 130, 0.97],
      ["gh", "g und h", "gh", 135, 0.97],
      ["tz", "t und z", "tz", 140, 0.97],
      ["bn", "b und n", "bn", 145, 0.97],
      ["umlaute", "ä, ü und ß", "äüß", 150, 0.97],
      ["umschalt", "Große Buchstaben", "", 150, 0.97],
      ["ziffern", "Zahlen", "0123456789", 140, 0.97],
      ["saetze", "Ganze Sätze", "", 160, 0.97],
      ["schwaechen", "Deine Schwachstellen", "", 150, 0.97],
    ]);
    expect(LEKTIONEN[0]?.neu).toEqual(["a", "s", "d", "f", "j", "k", "l", "ö"]);
  });

  it("grows one running string of allowed characters through the key lessons", () => {
    const erlaubt = Object.fromEntries(LEKTIONEN.map((l) => [l.id, l.erlaubt]));
    expect(erlaubt.grund).toBe(" asdfjklö");
    expect(erlaubt.ei).toBe(" asdfjklöei");
    const alle = " asdfjklöeiruwoqpvmc,x.y-ghtzbnäüß";
    expect(erlaubt.umlaute).toBe(alle);
    expect(erlaubt.umschalt).toBe(alle);
    expect(erlaubt.ziffern).toBe(alle + "0123456789");
    expect(erlaubt.saetze).toBe("");
    expect(erlaubt.schwaechen).toBe("");
    for (let i = 1; i < 13; i++) {
      const vorher = LEKTIONEN[i - 1] as (typeof LEKTIONEN)[number];
      const lektion = LEKTIONEN[i] as (typeof LEKTIONEN)[number];
      expect(lektion.erlaubt).toBe(vorher.erlaubt + lektion.neu.join(""));
    }
  });

  it.each([
    ["grund", 10, 30],
    ["ei", 17, 10],
    ["ru", 27, 10],
    ["wo", 32, 6],
    ["qp", 38, 6],
    ["vm", 44, 6],
    ["ck", 45, 1],
    ["xp", 45, 0],
    ["ys", 45, 0],
    ["gh", 61, 17],
    ["tz", 94, 36],
    ["bn", 191, 111],
    ["umlaute", 217, 28],
  ])("key lesson %s has %i usable words and %i words per new key", (id, nutzbar, mitNeuen) => {
    const lektion = lektionFuer(id);
    expect(lektion.id).toBe(id);
    expect(woerterAus(lektion.erlaubt)).toHaveLength(nutzbar);
    const gezaehlt = lektion.neu.reduce((summe, taste) => summe + woerterMit(taste, lektion.erlaubt).length, 0);
    expect(gezaehlt).toBe(mitNeuen);
  });
});

describe("WOERTER", () => {
  it("holds 217 distinct lower-case words of 2 to 12 letters without q, x, y, digits or marks", () => {
    expect(WOERTER).toHaveLength(217);
    expect(new Set(WOERTER).size).toBe(217);
    for (const wort of WOERTER) expect(wort).toMatch(/^[a-prstuvwzäöüß]{2,12}$/);
    expect(WOERTER.slice(0, 3)).toEqual(["als", "alle", "fall"]);
    expect(WOERTER.at(-1)).toBe("süß");
    expect(WOERTER).toEqual(expect.arrayContaining(["kühl", "straße", "füße", "frühstück"]));
  });

  it("marks the nouns, and only the nouns", () => {
    expect([...NOMEN].every((wort) => WOERTER.includes(wort))).toBe(true);
    expect(NOMEN.size).toBe(152);
    for (const wort of ["haus", "übung", "frühstück", "weg", "morgen"]) expect(NOMEN.has(wort), wort).toBe(true);
    for (const wort of ["bleiben", "müde", "über", "als", "kühl", "spielen"]) expect(NOMEN.has(wort), wort).toBe(false);
  });

  it("holds 31 words with an umlaut or ß, all in its closing stretch from \"füße\" on", () => {
    const mitUmlaut = WOERTER.filter((wort) => /[äöüß]/.test(wort));
    expect(mitUmlaut).toHaveLength(31);
    const anfang = WOERTER.indexOf("füße");
    expect(WOERTER.slice(0, anfang).some((wort) => /[äöüß]/.test(wort))).toBe(false);
    expect(WOERTER.length - anfang).toBe(32);
  });
});

describe("SATZGRUPPEN", () => {
  it("has four groups of eight sentences with their names and hints", () => {
    expect(SATZGRUPPEN.map((g) => [g.id, g.name, g.hinweis, g.stuecke.length])).toEqual([
      ["leicht", "Kurze Sätze", "Alltagssätze, wenig Umschalt, keine Zahlen", 8],
      ["umlaute", "Umlaute und ß", "ä, ö, ü und ß — die Tasten rechts außen", 8],
      ["gross", "Mit Großbuchstaben", "Umschalt üben — immer mit der anderen Hand", 8],
      ["zahlen", "Zahlen und Zeichen", "Die obere Reihe, Punkt und Komma", 8],
    ]);
    expect(SATZGRUPPEN[0]?.stuecke[0]).toBe("Der Hund liegt vor der Tür und wartet auf den Postboten.");
    expect(SATZGRUPPEN[3]?.stuecke[7]).toBe("Mein Rekord sind 600 Anschläge in 10 Minuten.");
  });

  it("holds 32 distinct whole sentences the keyboard can type", () => {
    const saetze = SATZGRUPPEN.flatMap((g) => g.stuecke);
    expect(new Set(saetze).size).toBe(32);
    const laengen = saetze.map((s) => s.length);
    expect(Math.min(...laengen)).toBe(35);
    // The monster's own sentence ("Mumpel ist ein blaues Monster …") is the longest at 64.
    expect(Math.max(...laengen)).toBe(64);
    for (const satz of saetze) {
      expect(satz).toMatch(/^[A-ZÄÖÜ0-9].*[.!?]$/);
      expect([...satz].filter((z) => tasteFuer(z) == null)).toEqual([]);
    }
  });
});

describe("lektionFuer and zielFuer", () => {
  it.each([
    ["ei", "ei"],
    ["schwaechen", "schwaechen"],
    ["gibtsnicht", "grund"],
    ["", "grund"],
    [null, "grund"],
  ])("lektionFuer(%j) is %s", (id, erwartet) => {
    expect(lektionFuer(id).id).toBe(erwartet);
  });

  it("prefers the child's own goal and falls back to the catalog goal", () => {
    const grund = lektionFuer("grund");
    const eigen = { apm: 200, genauigkeit: 0.9 };
    expect(zielFuer(grund, {})).toEqual({ apm: 90, genauigkeit: 0.97 });
    expect(zielFuer(grund, { ei: eigen })).toEqual({ apm: 90, genauigkeit: 0.97 });
    expect(zielFuer(grund, { grund: eigen })).toEqual(eigen);
    expect(zielFuer(grund, new Map([["grund", eigen]]))).toEqual(eigen);
    expect(zielFuer(grund)).toEqual({ apm: 90, genauigkeit: 0.97 });
  });

  it("never takes an inherited member of the goal map as a goal", () => {
    const lektion = { ...lektionFuer("grund"), id: "constructor" };
    expect(zielFuer(lektion, {})).toBe(lektion.ziel);
  });
});

describe("woerterAus and woerterMit", () => {
  it("finds the ten home-row words, in list order", () => {
    const woerter = woerterAus(lektionFuer("grund").erlaubt);
    expect(woerter).toEqual(["als", "fall", "falls", "lass", "kalk", "skala", "ja", "da", "das", "dass"]);
    expect(woerter).not.toContain("alle");
  });

  it("finds the words with a character, limited to allowed letters when asked", () => {
    expect(woerterMit("ß")).toEqual(["füße", "größe", "straße", "süß"]);
    expect(woerterMit("x")).toEqual([]);
    expect(woerterMit("x", lektionFuer("xp").erlaubt)).toEqual([]);
    expect(woerterMit("e", lektionFuer("ei").erlaubt).slice(0, 3)).toEqual(["alle", "lade", "leise"]);
    expect(woerterMit("e", " e")).toEqual([]);
  });
});
