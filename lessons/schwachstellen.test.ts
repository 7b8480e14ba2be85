import { describe, expect, it } from "vitest";
import { Statistik, Tempo } from "../core/index.js";
import { SATZGRUPPEN, satzWaehlen, schwachstellen, schwachstellenText } from "./index.js";
import { folge, gesaet } from "../tests/support/probezufall.js";

// Books `gesamt` keystrokes on a character, the first `fehler` of them missed.
function verfehlt(statistik: Statistik, erwartet: string, gesamt: number, fehler: number): void {
  for (let i = 0; i < gesamt; i++) {
    statistik.buchen({ zeichen: i < fehler ? "#" : erwartet, erwartet, richtig: i >= fehler });
  }
}

// Books twelve intervals of `ms` before a character.
function zoegert(tempo: Tempo, zeichen: string, ms: number): void {
  for (let i = 0; i < 12; i++) tempo.buchen(zeichen, ms);
}

describe("schwachstellen", () => {
  it("is empty for empty statistics, and then there is no exercise", () => {
    expect(schwachstellen(new Statistik(), new Tempo())).toEqual([]);
    expect(schwachstellenText([])).toBeNull();
  });

  it("takes missed characters before slow ones, each once, without the space", () => {
    const statistik = new Statistik();
    verfehlt(statistik, "e", 10, 5);
    verfehlt(statistik, "r", 10, 3);
    verfehlt(statistik, "n", 10, 1);
    const tempo = new Tempo();
    zoegert(tempo, "r", 900);
    zoegert(tempo, " ", 800);
    zoegert(tempo, "t", 700);
    zoegert(tempo, "k", 600);
    expect(schwachstellen(statistik, tempo)).toEqual(["e", "r", "n", "t"]);
  });

  it("skips a missed newline and asks both rankings for no more than the limit", () => {
    const statistik = new Statistik();
    verfehlt(statistik, "\n", 5, 5);
    for (const [zeichen, fehler] of [["a", 4], ["b", 3], ["c", 2], ["d", 1]] as const) verfehlt(statistik, zeichen, 5, fehler);
    const tempo = new Tempo();
    zoegert(tempo, "z", 500);
    expect(schwachstellen(statistik, tempo)).toEqual(["a", "b", "c", "z"]);
    // The newline still takes its place among the two most missed characters asked for.
    expect(schwachstellen(statistik, tempo, 2)).toEqual(["a", "z"]);
  });
});

describe("schwachstellenText", () => {
  it("is only groups of three q's for q, drawing no choice when fewer than four words fit", () => {
    const { zufall, aufrufe } = folge([], 0.3);
    const text = schwachstellenText(["q"], 140, zufall) ?? "";
    expect(text).toMatch(/^qqq( qqq)*$/);
    const teile = text.split(" ");
    expect(text.length).toBeGreaterThanOrEqual(140);
    expect(teile.slice(0, -1).join(" ").length).toBeLessThan(140);
    expect(aufrufe()).toBe(3 * teile.length);
  });

  it("opens with four groups, then chooses a word below 0.7 and a group from 0.7 on", () => {
    const { zufall } = folge([...Array(12).fill(0), 0.69, 0, 0.7, 0, 0, 0, 0.1, 0.99]);
    expect(schwachstellenText(["ß"], 25, zufall)).toBe("ßßß ßßß ßßß ßßß füße ßßß süß");
  });

  it("draws words with any of the characters, unlimited by lessons, and weak capitals only in groups", () => {
    for (let saat = 0; saat < 40; saat++) {
      const text = schwachstellenText(["E", "x", "ö"], 140, gesaet(saat)) ?? "";
      const teile = text.split(" ");
      expect(teile.slice(0, 4).every((g) => /^[Exö]{3}$/.test(g))).toBe(true);
      for (const teil of teile.slice(4)) expect(teil).toMatch(/^[Exö]{3}$|^[a-zäöüß]*ö[a-zäöüß]*$/);
      expect(teile.slice(4).some((t) => t.length !== 3 || !/^[Exö]+$/.test(t))).toBe(true);
    }
  });
});

describe("satzWaehlen", () => {
  const alle = SATZGRUPPEN.flatMap((g) => g.stuecke);

  it("draws from all 32 sentences in group order, leaving out the previous one", () => {
    expect(satzWaehlen(null, () => 0)).toBe(alle[0]);
    expect(satzWaehlen(alle[0], () => 0)).toBe(alle[1]);
    expect(satzWaehlen(null, () => 0.9999)).toBe(alle[31]);
    expect(satzWaehlen(alle[31], () => 0.9999)).toBe(alle[30]);
  });

  it("never gives the same sentence twice in a row", () => {
    let vorher = satzWaehlen();
    for (let i = 0; i < 300; i++) {
      const satz = satzWaehlen(vorher);
      expect(alle).toContain(satz);
      expect(satz).not.toBe(vorher);
      vorher = satz;
    }
  });
});
