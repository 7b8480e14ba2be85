import { describe, expect, it } from "vitest";
import { Statistik } from "./statistik.js";
import { Tempo } from "./tempo.js";
import { balkenBild, linienBild } from "./verlaufsbild.js";
import { Verlauf } from "./verlauf.js";
import {
  abschriftTage,
  datumText,
  genauigkeitsKlasse,
  schwacheTasten,
  schwaechsteTasten,
  schwaechsteZeichen,
  tastenText,
  wegBereit,
  wegPunkte,
  wochenMinuten,
  wochenSatz,
} from "./verlaufsicht.js";

function mittag(jahr: number, monat: number, tag: number): number {
  return new Date(jahr, monat - 1, tag, 12).getTime();
}

// Wednesday, 30 December 2026; its week runs from Monday the 28th to Sunday, 3 January.
const MITTWOCH = mittag(2026, 12, 30);

function geuebt(v: Verlauf, zeit: number, bereich: string, minuten: number, anschlaege = 100, fehler = 0): void {
  v.buchen({ bereich, dauerMs: minuten * 60000, anschlaege, fehler, apm: anschlaege / minuten }, zeit);
}

describe("the week's sentence", () => {
  it.each([
    ["nothing", [], "Diese Woche: 0 Minuten geübt, 0 Tage."],
    ["one minute on one day", [[28, 1]], "Diese Woche: 1 Minute geübt, 1 Tag."],
    ["twenty seconds", [[28, 1 / 3]], "Diese Woche: 1 Minute geübt, 1 Tag."],
    ["two areas on one day", [[29, 10], [29, 11]], "Diese Woche: 21 Minuten geübt, 1 Tag."],
    ["three days, Monday to the Sunday after New Year", [[28, 20], [30, 1.4], [34, 20.6]], "Diese Woche: 42 Minuten geübt, 3 Tage."],
    ["only the Sunday before", [[27, 30]], "Diese Woche: 0 Minuten geübt, 0 Tage."],
  ])("reads %s", (_, uebungen, satz) => {
    const v = new Verlauf();
    // Day 34 of December is 3 January.
    for (const [tag, minuten] of uebungen as [number, number][]) geuebt(v, mittag(2026, 12, tag), tag % 2 ? "frei" : "grund", minuten);
    expect(wochenSatz(v, MITTWOCH)).toBe(satz);
  });
});

describe("Dein Weg", () => {
  it("colours each day by its accuracy against the goal, free typing left out", () => {
    const v = new Verlauf();
    geuebt(v, mittag(2026, 12, 1), "grund", 2, 200, 6); // 97 %: at the goal
    geuebt(v, mittag(2026, 12, 1), "frei", 2, 200, 0);
    geuebt(v, mittag(2026, 12, 2), "abschrift", 10, 1000, 50); // 95 %
    geuebt(v, mittag(2026, 12, 3), "ei", 1, 100, 11); // 89 %
    geuebt(v, mittag(2026, 12, 4), "frei", 4, 200, 0);
    const punkte = wegPunkte(v, 0.97);
    expect(punkte.map((p) => [p.tag, p.klasse])).toEqual([
      ["2026-12-01", "gruen"],
      ["2026-12-02", "gelb"],
      ["2026-12-03", "rot"],
      ["2026-12-04", "grau"],
    ]);
    // The day's speed is over every area: 400 keystrokes in 4 minutes.
    expect(punkte[0]?.apm).toBe(100);
    expect(genauigkeitsKlasse(0.88, 0.85)).toBe("gruen");
  });

  it("shows the last thirty practice days, and waits for the third", () => {
    const v = new Verlauf();
    geuebt(v, mittag(2026, 1, 1), "frei", 1);
    geuebt(v, mittag(2026, 1, 1), "grund", 1);
    geuebt(v, mittag(2026, 1, 5), "frei", 1);
    expect(wegBereit(v)).toBe(false);
    for (let tag = 1; tag <= 40; tag++) geuebt(v, mittag(2026, 2, 1) + tag * 2 * 86_400_000, "frei", 1);
    expect(wegBereit(v)).toBe(true);
    const punkte = wegPunkte(v, 0.97);
    expect(punkte).toHaveLength(30);
    expect(punkte.at(-1)?.tag).toBe("2026-04-22");
  });
});

describe("minutes per week", () => {
  it("gives twelve weeks from Monday to Sunday, the current one last", () => {
    const v = new Verlauf();
    geuebt(v, mittag(2026, 12, 28), "frei", 5);
    geuebt(v, mittag(2027, 1, 3), "frei", 7);
    geuebt(v, mittag(2026, 12, 27), "frei", 30);
    geuebt(v, mittag(2026, 10, 12), "frei", 9); // the first of the twelve weeks
    geuebt(v, mittag(2026, 10, 11), "frei", 60); // a week too early
    const wochen = wochenMinuten(v, MITTWOCH);
    expect(wochen).toHaveLength(12);
    expect(wochen[0]).toEqual({ beginn: "2026-10-12", minuten: 9 });
    expect(wochen.slice(-2)).toEqual([
      { beginn: "2026-12-21", minuten: 30 },
      { beginn: "2026-12-28", minuten: 12 },
    ]);
    const bild = balkenBild(wochen, 600, 200);
    expect(bild.balken).toHaveLength(12);
    // The tallest bar reaches the top of the plot, an empty week stays on the floor.
    expect(Math.min(...bild.balken.map((b) => b.y))).toBe(bild.balken[10]?.y);
    expect(bild.balken[5]?.hoehe).toBe(0);
    expect(bild.marken[0]).toEqual({ wert: 0, y: bild.grundY });
  });
});

describe("the copy tests", () => {
  it("list each day with speed and error percentage over its copies and the best grade", () => {
    const v = new Verlauf();
    v.buchen({ bereich: "abschrift", dauerMs: 600000, anschlaege: 1500, fehler: 3, apm: 150, note: 2 }, mittag(2026, 11, 2));
    v.buchen({ bereich: "abschrift", dauerMs: 600000, anschlaege: 1700, fehler: 1, apm: 170, note: 1 }, mittag(2026, 11, 2));
    geuebt(v, mittag(2026, 11, 3), "frei", 5);
    expect(abschriftTage(v)).toEqual([
      { tag: "2026-11-02", monat: false, laeufe: 2, apm: 160, fehlerprozent: 0.125, besteNote: 1 },
    ]);
    expect(datumText("2026-11-02")).toBe("02.11.2026");
    expect(datumText("2024-03")).toBe("März 2024");
  });
});

describe("the speed line", () => {
  it("puts one point per day on a line from 0 up, labelled at the newest day", () => {
    const v = new Verlauf();
    for (let tag = 1; tag <= 12; tag++) geuebt(v, mittag(2026, 12, tag), "grund", 1, 50 + tag * 10, tag === 12 ? 20 : 0);
    const bild = linienBild(wegPunkte(v, 0.97), 480, 160, (t) => t.slice(8));
    expect(bild.punkte).toHaveLength(12);
    expect(bild.pfad.startsWith("M")).toBe(true);
    // Faster days stand higher; the last one, slower in accuracy only, is red.
    expect(bild.punkte[11]!.y).toBeLessThan(bild.punkte[0]!.y);
    expect(bild.punkte[11]?.klasse).toBe("rot");
    expect(bild.marken[0]).toMatchObject({ wert: 0, y: 134 });
    expect(bild.zeitmarken.at(-1)).toEqual({ text: "12", x: bild.punkte[11]?.x });
    expect(linienBild([], 480, 160, String).pfad).toBe("");
  });
});

function fehlerBuchen(s: Statistik, zeichen: string, gesamt: number, fehler: number): void {
  for (let i = 0; i < gesamt; i++) s.buchen({ zeichen: i < fehler ? "#" : zeichen, erwartet: zeichen, richtig: i >= fehler });
}

describe("the weak keys", () => {
  it("rank misses and hesitation together, a capital counting for its letter", () => {
    const s = new Statistik();
    fehlerBuchen(s, "ö", 20, 2); // 10 % with the capital's
    fehlerBuchen(s, "Ö", 20, 2);
    fehlerBuchen(s, "a", 100, 2); // 2 %: fine
    fehlerBuchen(s, "e", 100, 6); // 6 %
    fehlerBuchen(s, "q", 4, 4); // too few keystrokes to judge
    const t = new Tempo();
    for (let i = 0; i < 100; i++) t.buchen("n", 200);
    for (let i = 0; i < 12; i++) t.buchen("ß", 500); // 2.1 × the mean of 238 ms
    for (let i = 0; i < 11; i++) t.buchen("x", 300); // too few intervals to judge
    const liste = schwacheTasten(s, t);
    expect(liste.slice(0, 3).map((e) => [e.name, e.stufe])).toEqual([
      ["ß", 4],
      ["Ö", 3],
      ["E", 1],
    ]);
    expect(liste[1]?.fehlerquote).toBe(0.1);
    expect(liste.find((e) => e.name === "X")?.schnittMs).toBeNull();
    expect(liste.find((e) => e.name === "A")?.stufe).toBe(0);
    expect(liste.find((e) => e.name === "Q")?.fehlerquote).toBeNull();
    expect(schwaechsteTasten(s, t).map(tastenText)).toEqual(["ß: zögert 500 ms", "Ö: 10 % daneben", "E: 6 % daneben"]);
  });
});

describe("the ten weakest characters", () => {
  it("come with their miss rates and names for what cannot be seen", () => {
    const s = new Statistik();
    fehlerBuchen(s, " ", 10, 3);
    fehlerBuchen(s, "k", 10, 1);
    for (const z of "abcdefghij") fehlerBuchen(s, z, 50, 2);
    const liste = schwaechsteZeichen(s);
    expect(liste).toHaveLength(10);
    expect(liste[0]).toEqual({ zeichen: " ", name: "Leertaste", quote: 0.3, gesamt: 10 });
    expect(liste[1]).toMatchObject({ name: "k", quote: 0.1 });
  });
});
