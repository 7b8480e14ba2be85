import { describe, expect, it } from "vitest";
import { bereinigen, untippbareZusammenfassen } from "./bereinigen.js";
import { titelFuer } from "./titel.js";

describe("bereinigen", () => {
  it("turns typographic characters into typable ones and counts each", () => {
    expect(bereinigen("\u201EHallo\u201C \u2013 sagte sie\u2026")).toEqual({
      text: '"Hallo" - sagte sie...',
      ersetzt: 4,
      rest: [],
    });
  });

  it.each([
    ["geht\u2019s", "geht's", 1],
    ["geht's", "geht's", 0],
    ["\u00ABa\u00BB \u201Ab\u2018 \u2018c\u2019", `"a" 'b' 'c'`, 6],
    ["5\u2212\u20143", "5--3", 2],
    ["1\u00A02\u202F3\u20094\u200A5\u20076", "1 2 3 4 5 6", 5],
    ["Ku\u00ADchen\u200B\u200C\u200D\uFEFF", "Kuchen", 5],
    ["1\u20442", "1/2", 1],
    ["\u2022 eins\n\u00B7 zwei", "- eins\n- zwei", 2],
    ["a\tb", "a b", 1],
    ["eins\r\nzwei\rdrei\r\n", "eins\nzwei\ndrei", 3],
  ])("cleans %j to %j with %i replacements", (roh, text, ersetzt) => {
    const b = bereinigen(roh);
    expect(b.text).toBe(text);
    expect(b.ersetzt).toBe(ersetzt);
  });

  it("tidies white space without counting it", () => {
    expect(bereinigen("  Erster   Absatz  \n\n\n\n\nZweiter\u2028").text).toBe("Erster Absatz\n\nZweiter");
    expect(bereinigen("  a  ").ersetzt).toBe(0);
    // Lines that held only spaces or tabs join the newline run around them.
    expect(bereinigen("a\n \n \n \nb").text).toBe("a\n\nb");
    expect(bereinigen("a\n \n\t\n\u2003\n\n \nb").text).toBe("a\n\nb");
    expect(bereinigen("a\n \nb").text).toBe("a\n\nb");
  });

  it("keeps characters no key types and lists each once, white space that stays too", () => {
    const b = bereinigen("Mail@Haus @ 5\u20AC\u2003und\nmehr");
    expect(b.text).toBe("Mail@Haus @ 5\u20AC\u2003und\nmehr");
    expect(b.rest).toEqual(["@", "\u20AC", "\u2003"]);
  });

  it.each([
    ["an emoji", "Hallo 😀!", "Hallo \uFFFC!", ["😀"]],
    ["a family joined into one", "Wir 👨‍👩‍👧 hier", "Wir \uFFFC hier", ["👨‍👩‍👧"]],
    ["a flag and a skin tone", "🇩🇪 und 👍🏽", "\uFFFC und \uFFFC", ["🇩🇪", "👍🏽"]],
    ["the same emoji twice", "😀 und 😀", "\uFFFC und \uFFFC", ["😀"]],
    ["a letter with a mark that has no composed form", "q\u0303", "\uFFFC", ["q\u0303"]],
    ["a placeholder that was there already", "a\uFFFC😀", "a\uFFFC\uFFFC", ["\uFFFC", "😀"]],
  ])("puts one placeholder for %s and lists it once as written", (_, roh, text, rest) => {
    const b = bereinigen(roh);
    expect(b.text).toBe(text);
    expect(b.rest).toEqual(rest);
    expect(b.ersetzt).toBe(0);
  });

  it("composes a decomposed letter: an umlaut is typed, another composed letter stays itself", () => {
    expect(bereinigen("Ba\u0308r").text).toBe("B\u00E4r");
    expect(bereinigen("Ba\u0308r").rest).toEqual([]);
    expect(bereinigen("Sen\u0303or").text).toBe("Se\u00F1or");
    expect(bereinigen("Sen\u0303or").rest).toEqual(["\u00F1"]);
  });

  it("keeps the other rows of the table inside and around emoji", () => {
    // The joiner outside an emoji is still removed and counted; the line end still becomes one.
    const b = bereinigen("a\u200Db\r\n😀\u2026");
    expect(b.text).toBe("ab\n\uFFFC...");
    expect(b.ersetzt).toBe(3);
  });

  it("untippbareZusammenfassen gives a text stored uncleaned one placeholder per emoji", () => {
    expect(untippbareZusammenfassen("Hi 👨‍👩‍👧 @ 😀")).toBe("Hi \uFFFC @ \uFFFC");
  });
});

describe("titelFuer", () => {
  it.each([
    ["Mein Text.TXT", "Mein Text"],
    [" Notizen .md", "Notizen"],
    ["Brief.2024.txt", "Brief.2024"],
    ["x".repeat(70) + ".txt", "x".repeat(60)],
  ])("takes the file name %j as %j", (datei, titel) => {
    expect(titelFuer("egal", datei)).toBe(titel);
  });

  it("falls back to the text's first six words", () => {
    expect(titelFuer("  eins zwei\ndrei vier fünf sechs sieben  ")).toBe("eins zwei drei vier fünf sechs \u2026");
    expect(titelFuer("Hallo Welt", ".txt")).toBe("Hallo Welt \u2026");
    expect(titelFuer("a".repeat(80))).toBe("a".repeat(60) + " \u2026");
    expect(titelFuer("   \n ")).toBe("Ohne Titel");
    expect(titelFuer("", "")).toBe("Ohne Titel");
  });

  it("cuts after sixty characters, never inside a character outside the basic plane", () => {
    const igel = "\u{1F994}";
    expect(titelFuer("egal", igel.repeat(70) + ".txt")).toBe(igel.repeat(60));
    expect(titelFuer(igel.repeat(80))).toBe(igel.repeat(60) + " \u2026");
  });
});
