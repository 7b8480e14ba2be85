import { describe, expect, it } from "vitest";
import { aktionFuer, type EingabeAktion, Zusammensetzung } from "./eingabetyp.js";

const zeichen = (...z: string[]): EingabeAktion => ({ art: "zeichen", zeichen: z });
const NICHTS: EingabeAktion = { art: "nichts" };
const ZURUECK: EingabeAktion = { art: "zurueck" };

describe("aktionFuer", () => {
  it.each<[string, string | null, EingabeAktion]>([
    ["insertText", "A", zeichen("A")],
    ["insertText", "ä", zeichen("ä")],
    ["insertText", null, NICHTS],
    ["insertText", "", NICHTS],
    ["insertCompositionText", "é", zeichen("é")],
    ["insertFromPaste", "abc", zeichen("a", "b", "c")],
    ["insertFromPaste", "a😀", zeichen("a", "😀")],
    ["insertFromPaste", null, NICHTS],
    ["insertLineBreak", null, zeichen("\n")],
    ["insertParagraph", null, zeichen("\n")],
    ["deleteContentBackward", null, ZURUECK],
    ["deleteWordBackward", null, ZURUECK],
    ["deleteContentForward", null, NICHTS],
    ["insertFromDrop", "xy", NICHTS],
    ["insertReplacementText", "Haus", NICHTS],
    ["historyUndo", null, NICHTS],
  ])("%s with %j", (typ, daten, erwartet) => {
    expect(aktionFuer(typ, daten)).toEqual(erwartet);
  });
});

describe("Zusammensetzung", () => {
  it("passes plain events through the table", () => {
    const z = new Zusammensetzung();
    expect(z.eingabe("insertText", "a", false)).toEqual(zeichen("a"));
    expect(z.eingabe("insertParagraph", null, false)).toEqual(zeichen("\n"));
    expect(z.eingabe("deleteContentBackward", null, false)).toEqual(ZURUECK);
  });

  it("types a dead-key composition once, at its end (Chromium order)", () => {
    const z = new Zusammensetzung();
    z.beginn();
    expect(z.eingabe("insertCompositionText", "´", true)).toEqual(NICHTS);
    expect(z.eingabe("insertCompositionText", "é", true)).toEqual(NICHTS);
    expect(z.ende("é")).toEqual(["é"]);
    expect(z.aktiv).toBe(false);
  });

  it("types the finished text once when it arrives inside the composition (WebKit order)", () => {
    const z = new Zusammensetzung();
    z.beginn();
    expect(z.eingabe("insertCompositionText", "^", true)).toEqual(NICHTS);
    expect(z.eingabe("deleteCompositionText", null, true)).toEqual(NICHTS);
    expect(z.eingabe("insertFromComposition", "^", true)).toEqual(zeichen("^"));
    expect(z.ende("^")).toEqual([]);
  });

  it.each(["insertText", "insertFromComposition"])("skips a %s repeating the text right after the end", (typ) => {
    const z = new Zusammensetzung();
    z.beginn();
    expect(z.ende("é")).toEqual(["é"]);
    expect(z.eingabe(typ, "é", false)).toEqual(NICHTS);
    // Only once: the same letter typed again afterwards counts.
    expect(z.eingabe(typ, "é", false)).toEqual(zeichen("é"));
  });

  it("forgets the repeated text at the next real key or a different input", () => {
    const z = new Zusammensetzung();
    z.beginn();
    z.ende("é");
    z.taste("Dead", false);
    z.taste("Process", false);
    z.taste("e", true);
    z.taste("e", false);
    expect(z.eingabe("insertText", "é", false)).toEqual(zeichen("é"));

    z.beginn();
    z.ende("é");
    expect(z.eingabe("insertText", "x", false)).toEqual(zeichen("x"));
    expect(z.eingabe("insertText", "é", false)).toEqual(zeichen("é"));
  });

  it("types nothing for a composition cancelled without text", () => {
    const z = new Zusammensetzung();
    z.beginn();
    z.eingabe("insertCompositionText", "´", true);
    expect(z.ende("")).toEqual([]);
    expect(z.ende(null)).toEqual([]);
    expect(z.eingabe("insertText", "a", false)).toEqual(zeichen("a"));
  });

  it("treats an event that reports itself composing as part of a composition", () => {
    const z = new Zusammensetzung();
    expect(z.eingabe("insertCompositionText", "´", true)).toEqual(NICHTS);
    expect(z.eingabe("deleteContentBackward", null, true)).toEqual(NICHTS);
    expect(z.eingabe("insertText", "é", true)).toEqual(zeichen("é"));
  });
});
