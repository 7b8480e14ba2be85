import { describe, expect, it } from "vitest";
import {
  FENSTER_LAENGE,
  FENSTER_RUECKBLICK,
  fensterEnde,
  markenBereich,
  neuerFensterStart,
  rollZiel,
  zeilenwechselMoeglich,
} from "./fenster.js";

// Words of six letters and a space: positions 6, 13, 20, … 2995, … are spaces.
const WOERTER = "abcdef ".repeat(900);

describe("fensterEnde", () => {
  it.each([
    ["a short text ends with the text", "abc def", 0, 7],
    ["a text of exactly 3000 characters is drawn whole", "x".repeat(3000), 0, 3000],
    ["a space at position 3000 gives 3001 characters", "x".repeat(3000) + " " + "y".repeat(50), 0, 3001],
    ["a newline at position 3000 counts like a space", "x".repeat(3000) + "\nyy" + "y".repeat(50), 0, 3001],
    ["ordinary words end after the last space at or before 3000", WOERTER, 0, 2996],
    ["the last space or newline wins, whichever is later", "x".repeat(2990) + " xx\nxxxxxxxxxx", 0, 2994],
    ["no space at all: a hard cut", "x".repeat(5000), 0, 3000],
    ["a space only in the first half: a hard cut", "x".repeat(1500) + " " + "x".repeat(4000), 0, 3000],
    ["a space just past the half ends the window there", "x".repeat(1501) + " " + "x".repeat(4000), 0, 1502],
    ["a later start counts from itself", WOERTER, 1400, 4396],
    ["near the end the rest of the text", WOERTER, 4000, 6300],
  ])("%s", (_name, text, von, ende) => {
    expect(fensterEnde(text, von)).toBe(ende);
  });
});

describe("neuerFensterStart", () => {
  const erstes = { von: 0, laenge: 2996 };
  it.each([
    ["no window: draw from 800 before the position", null, 6000, 10, 0],
    ["no window further in: 800 before", null, 6000, 2000, 1200],
    ["inside the window: stay", erstes, 6300, 1000, null],
    ["exactly at the end minus 800: stay", erstes, 6300, 2196, null],
    ["one past it: move 800 before the position", erstes, 6300, 2197, 1397],
    ["a window reaching the end stays up to the very end", { von: 3000, laenge: 3000 }, 6000, 6000, null],
    ["taking back before the start: 800 before", { von: 1395, laenge: 2999 }, 6000, 1394, 594],
    ["taking back before a start below 800: from 0", { von: 500, laenge: 2999 }, 6000, 499, 0],
  ])("%s", (_name, fenster, laenge, position, start) => {
    expect(neuerFensterStart(fenster, laenge, position)).toBe(start);
  });

  it("keeps the first window of a short text for every position", () => {
    for (let p = 0; p <= 3000; p += 250) expect(neuerFensterStart({ von: 0, laenge: 3000 }, 3000, p)).toBeNull();
  });

  it("moves ordinary text in jumps of about 1400 after the first 2200", () => {
    const starts: number[] = [];
    let fenster = { von: 0, laenge: fensterEnde(WOERTER, 0) };
    for (let p = 0; p <= WOERTER.length; p++) {
      const start = neuerFensterStart(fenster, WOERTER.length, p);
      if (start == null) continue;
      starts.push(start);
      expect(p - start).toBe(FENSTER_RUECKBLICK);
      fenster = { von: start, laenge: fensterEnde(WOERTER, start) - start };
    }
    expect(starts[0]).toBe(2197 - FENSTER_RUECKBLICK);
    for (let i = 1; i < starts.length; i++) expect((starts[i] ?? 0) - (starts[i - 1] ?? 0)).toBeGreaterThan(1300);
    expect(fenster.laenge).toBeLessThanOrEqual(FENSTER_LAENGE + 1);
  });
});

describe("markenBereich", () => {
  const fenster = { von: 100, laenge: 50 };
  it.each([
    ["a step forward covers the old, the new and one either side", 120, 121, [119, 122]],
    ["a taking back covers the same", 121, 120, [119, 122]],
    ["right after drawing from the window start to one past the position", -1, 130, [100, 131]],
    ["never before the window start", 100, 101, [100, 102]],
    ["never past the window end", 148, 149, [147, 149]],
  ])("%s", (_name, letzte, position, bereich) => {
    expect(markenBereich(fenster, letzte, position)).toEqual(bereich);
  });
});

describe("rollZiel", () => {
  // Lines of 20 px in a 200 px high view over 1000 px of content.
  const lage = { hoehe: 20, sichtOben: 0, sichtHoehe: 200, inhaltHoehe: 1000 };
  it.each([
    ["content that fits never scrolls", { ...lage, oben: 500, inhaltHoehe: 200 }, null],
    ["well inside: no scrolling", { ...lage, oben: 100 }, null],
    ["exactly two lines above the bottom: no scrolling", { ...lage, oben: 140 }, null],
    ["one pixel further: the bottom sits two lines above the visible bottom", { ...lage, oben: 141 }, 1],
    ["far below: scrolled down to it", { ...lage, oben: 600 }, 460],
    ["above the top margin: scrolled up to two lines above it", { ...lage, sichtOben: 400, oben: 420 }, 380],
    ["near the content top: never above 0", { ...lage, sichtOben: 100, oben: 20 }, 0],
    ["a low view: the margin is half the free room", { ...lage, sichtHoehe: 60, oben: 50 }, 30],
  ])("%s", (_name, l, ziel) => {
    expect(rollZiel(l)).toBe(ziel);
  });

  // Lines of 30 px, the character 20 px high in them, in a view of five lines.
  const zeilen = { hoehe: 20, sichtOben: 0, sichtHoehe: 150, inhaltHoehe: 600, zeile: 30 };
  it.each([
    ["down: the next whole line up", { ...zeilen, oben: 100 }, 30],
    ["far down: still a whole number of lines", { ...zeilen, oben: 400 }, 330],
    ["not past the end of the content", { ...zeilen, oben: 575 }, 450],
    ["up: a whole line down", { ...zeilen, sichtOben: 300, oben: 310 }, 270],
    ["up near the top: 0", { ...zeilen, sichtOben: 60, oben: 10 }, 0],
  ])("by whole lines, %s", (_name, l, ziel) => {
    expect(rollZiel(l)).toBe(ziel);
  });
});

describe("zeilenwechselMoeglich", () => {
  it.each([
    ["between two letters: no", "Haus", 1, 2, false],
    ["back between two letters: no", "Haus", 2, 1, false],
    ["umlauts and ß are letters", "Füße", 1, 2, false],
    ["from a space onto a word: yes", "ab cd", 2, 3, true],
    ["onto a space: yes", "ab cd", 1, 2, true],
    ["after a newline: yes", "ab\ncd", 2, 3, true],
    ["after a hyphen: yes", "ab-cd", 2, 3, true],
    ["a jump of more than one: yes", "abcdef", 1, 4, true],
    ["no step: no", "abc", 1, 1, false],
  ])("%s", (_name, text, alt, neu, moeglich) => {
    expect(zeilenwechselMoeglich(text, alt, neu)).toBe(moeglich);
  });
});
