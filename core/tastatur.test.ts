import { describe, expect, it } from "vitest";
import { FINGER_REIHENFOLGE, TASTENREIHEN, griffAnzahl, istLinks, ohneTaste, tasteFuer } from "./index.js";

describe("keyboard layout", () => {
  it("has five rows of 14, 13, 14, 13 and 1 keys, 7 of them special", () => {
    expect(TASTENREIHEN.map((r) => r.length)).toEqual([14, 13, 14, 13, 1]);
    expect(TASTENREIHEN.flat().filter((t) => t.sonder).length).toBe(7);
  });

  it("marks exactly the home row", () => {
    const grund = TASTENREIHEN.flat().filter((t) => t.grund).map((t) => t.unten);
    expect(grund).toEqual(["a", "s", "d", "f", "j", "k", "l", "ö"]);
  });

  it.each([
    ["^", "kleinL"], ["1", "kleinL"], ["2", "ringL"], ["5", "zeigeL"], ["6", "zeigeR"], ["7", "zeigeR"],
    ["0", "kleinR"], ["ß", "kleinR"], ["´", "kleinR"], ["q", "kleinL"], ["t", "zeigeL"], ["z", "zeigeR"],
    ["ü", "kleinR"], ["+", "kleinR"], ["g", "zeigeL"], ["h", "zeigeR"], ["ä", "kleinR"], ["#", "kleinR"],
    ["<", "kleinL"], ["y", "kleinL"], ["x", "ringL"], ["c", "mittelL"], ["b", "zeigeL"], ["n", "zeigeR"],
    [",", "mittelR"], [".", "ringR"], ["-", "kleinR"], ["9", "ringR"], ["8", "mittelR"], ["o", "ringR"],
  ])("puts %s on %s", (zeichen, finger) => {
    expect(tasteFuer(zeichen)?.taste.finger).toBe(finger);
  });
});

describe("tasteFuer", () => {
  it("knows 48 unshifted, 48 shifted characters and the space", () => {
    expect(griffAnzahl()).toBe(97);
  });

  it.each([
    ["A", "a", "kleinR"],
    ["Ü", "ü", "kleinL"],
    ["%", "5", "kleinR"],
    ['"', "2", "kleinR"],
    ["'", "#", "kleinL"],
    ["`", "´", "kleinL"],
    ["_", "-", "kleinL"],
    ["&", "6", "kleinL"],
  ])("types %s with shift on the %s key, holding the %s shift", (zeichen, taste, umschaltFinger) => {
    const griff = tasteFuer(zeichen);
    expect(griff?.taste.unten).toBe(taste);
    expect(griff?.umschalt).toBe(true);
    expect(griff?.umschaltFinger).toBe(umschaltFinger);
  });

  it("answers with the very key records of the layout", () => {
    const alle = new Set(TASTENREIHEN.flat());
    for (const zeichen of ["a", "A", " ", "ß", "?"]) expect(alle.has(tasteFuer(zeichen)!.taste)).toBe(true);
  });

  it("types the space on the thumb's space bar without shift", () => {
    const griff = tasteFuer(" ");
    expect(griff?.taste.unten).toBe("Leertaste");
    expect(griff?.taste.finger).toBe("daumen");
    expect(griff?.umschalt).toBe(false);
    expect(griff?.umschaltFinger).toBeUndefined();
  });

  it.each(["\n", "\t", "@", "€", "ẞ", "{", "|", "~", "Enter", "Umschalt", "Leertaste", ""])("has no key for %j", (z) => {
    expect(tasteFuer(z)).toBeNull();
  });
});

describe("ohneTaste", () => {
  it("lists untypeable characters once each, in order, never the newline", () => {
    expect(ohneTaste("Hallo Welt.\nÄpfel, Öl; süß?")).toEqual([]);
    expect(ohneTaste("a@b@c@d€\n")).toEqual(["@", "€"]);
    expect(ohneTaste("a\tb")).toEqual(["\t"]);
    // A character outside the basic plane is listed whole, not as two halves.
    expect(ohneTaste("a😀b😀")).toEqual(["😀"]);
  });
});

describe("istLinks", () => {
  it("is true exactly for the four left fingers", () => {
    expect(FINGER_REIHENFOLGE.filter(istLinks)).toEqual(["kleinL", "ringL", "mittelL", "zeigeL"]);
  });
});
