import { describe, expect, it } from "vitest";
import { FreiesBlatt, Lauf, ganzzahlText, messwerte, minutenText, prozentText, tempoText } from "./index.js";

// Types `tasten` into the run, "⌫" taking one keystroke back.
function tippen(lauf: Lauf, tasten: string): Lauf {
  for (const z of tasten) {
    if (z === "⌫") lauf.rueck();
    else lauf.tippe(z, 0);
  }
  return lauf;
}

// The marks of the positions typed so far: "." right, "x" wrong or with keys too many in front, "-" skipped.
function marken(lauf: Lauf): string {
  let s = "";
  for (let i = 0; i < lauf.position; i++) {
    s += lauf.stelle(i)?.ausgelassen === true ? "-" : lauf.falschBei(i) ? "x" : ".";
  }
  return s;
}

const TEXT = "Im Garten spielen\nKinder.";

describe("Lauf", () => {
  it("moves on past an error and keeps the error place after taking it back", () => {
    const lauf = new Lauf("ab");
    expect(lauf.tippe("x", 100)).toBe("falsch");
    expect(lauf.position).toBe(1);
    expect(lauf.fehler).toBe(1);
    expect([...lauf.fehlerstellen]).toEqual([0]);
    lauf.rueck();
    expect(lauf.position).toBe(0);
    expect(lauf.fehler).toBe(0);
    expect([...lauf.fehlerstellen]).toEqual([0]);
    expect(lauf.begonnen).toBe(100);
  });

  it("finishes on a wrong last keystroke and then ignores further ones", () => {
    const lauf = new Lauf("ab");
    expect(lauf.tippe("a", 1000)).toBe("richtig");
    expect(lauf.tippe("c", 1600)).toBe("fertig");
    expect(lauf.fertig).toBe(true);
    expect(lauf.fehler).toBe(1);
    expect(lauf.beendet).toBe(1600);
    expect(lauf.tippe("b", 2000)).toBe("ignoriert");
    expect(lauf.anschlaege).toHaveLength(2);
    expect(lauf.beendet).toBe(1600);
    expect(lauf.dauerMs(9999)).toBe(600);
  });

  it("becomes unfinished again when the last keystroke is taken back", () => {
    const lauf = new Lauf("a");
    lauf.tippe("a", 0);
    lauf.rueck();
    expect(lauf.beendet).toBeNull();
    expect(lauf.naechstes).toBe("a");
    expect(lauf.dauerMs(5000)).toBe(5000);
    lauf.rueck();
    expect(lauf.position).toBe(0);
  });

  it("keeps its keystrokes in step with its position", () => {
    const lauf = new Lauf("Hallo");
    for (const z of "Hxl") lauf.tippe(z, 0);
    lauf.rueck();
    lauf.tippe("l", 0);
    expect(lauf.anschlaege.length).toBe(lauf.position);
    expect(lauf.anschlaege.map((a) => a.erwartet).join("")).toBe("Hal");
    expect(lauf.richtige).toBe(2);
  });

  // Each slip stays in its word: the run stands where the child meant to be.
  it.each([
    ["nothing wrong", "Im Garten ", 10, 0, "Im Garten ".length, ".........."],
    ["a letter left out", "Im Grten ", 10, 5, 9, "....xxxx-."],
    ["a letter doubled", "Im Gaarten ", 10, 5, 11, ".....xxxxx"],
    ["two letters swapped", "Im Gatren ", 10, 2, 10, ".....xx..."],
    ["a word cut short", "Im Gar s", 11, 3, 8, "......---.."],
    ["a whole word left out", "Im spielen ", 18, 8, 11, "...-------.......x"],
    ["a word typed twice", "Im Im ", 3, 3, 6, "..."],
    ["another word in its place", "Im im ", 10, 6, 6, "...xx----."],
    ["a second space", "Im  Garten ", 10, 1, 11, "...x......"],
    ["a space left out", "ImGarten ", 10, 1, 9, "..-......."],
    ["a line end left out", "Im Garten spielenKinder.", 25, 1, 24, ".................-......."],
    ["a line end skipped", "Im Garten spielen Kinder.", 25, 1, 25, ".................x......."],
    ["Enter inside a word", "Im Gar\nspielen", 17, 4, 14, "......---x......."],
  ])("%s", (_fall, tasten, position, fehler, getippt, markiert) => {
    const lauf = tippen(new Lauf(TEXT), tasten);
    expect({ position: lauf.position, fehler: lauf.fehler, getippt: lauf.getippt, marken: marken(lauf) }).toEqual({
      position,
      fehler,
      getippt,
      marken: markiert,
    });
  });

  it("takes back across a jump exactly what was typed", () => {
    const lauf = tippen(new Lauf(TEXT), "Im Ga ");
    expect(lauf.position).toBe(10);
    expect(lauf.naechstes).toBe("s");
    tippen(lauf, "⌫");
    expect({ position: lauf.position, fehler: lauf.fehler, records: lauf.anschlaege.length }).toEqual({
      position: 5,
      fehler: 0,
      records: 5,
    });
    // Keys too many go back one by one, and the run never moved for them.
    tippen(lauf, "rten");
    tippen(lauf, "nn");
    expect(lauf.position).toBe(9);
    expect(lauf.falschBei(9)).toBe(true);
    tippen(lauf, "⌫");
    expect(lauf.falschBei(9)).toBe(true);
    tippen(lauf, "⌫");
    expect(lauf.falschBei(9)).toBe(false);
    expect(lauf.fehler).toBe(0);
    tippen(lauf, " spielen\nKinder.");
    expect(lauf.fertig).toBe(true);
    expect(lauf.fehler).toBe(0);
  });

  it("takes back a word put in its place exactly as it was typed", () => {
    const ausgelassen = tippen(new Lauf(TEXT), "Im spielen ");
    expect(ausgelassen.naechstes).toBe("K");
    tippen(ausgelassen, "⌫");
    expect({ position: ausgelassen.position, fehler: ausgelassen.fehler, marken: marken(ausgelassen) }).toEqual({
      position: 9,
      fehler: 7,
      marken: "...xxxxxx",
    });
    tippen(ausgelassen, "⌫⌫⌫⌫⌫⌫⌫Garten spielen\nKinder.");
    expect([ausgelassen.fertig, ausgelassen.fehler]).toEqual([true, 0]);

    const doppelt = tippen(new Lauf(TEXT), "Im Im ");
    expect(doppelt.falschBei(3)).toBe(true);
    tippen(doppelt, "⌫");
    expect({ position: doppelt.position, marken: marken(doppelt) }).toEqual({ position: 5, marken: "...xx" });
    // The space comes again: the word typed twice waits in front of its place once more.
    tippen(doppelt, " Garten ");
    expect({ position: doppelt.position, fehler: doppelt.fehler }).toEqual({ position: 10, fehler: 3 });
  });

  it("judges a space in the last word like any key, since no word follows to jump to", () => {
    const lauf = tippen(new Lauf("ab cd"), "ab c ");
    expect(lauf.position).toBe(5);
    expect(lauf.fertig).toBe(true);
    expect(lauf.fehler).toBe(1);
  });

  it("is finished from the start over the empty text", () => {
    const lauf = new Lauf("");
    expect(lauf.naechstes).toBeNull();
    expect(lauf.tippe("a", 5)).toBe("ignoriert");
    expect(lauf.begonnen).toBeNull();
    expect(lauf.dauerMs(10)).toBe(0);
  });

  it("counts a character outside the basic plane as two positions that cannot be typed right", () => {
    const lauf = new Lauf("😀");
    expect(lauf.text.length).toBe(2);
    expect(lauf.tippe("😀", 0)).toBe("falsch");
    expect(lauf.tippe("😀", 0)).toBe("fertig");
    expect(lauf.richtige).toBe(0);
  });
});

describe("FreiesBlatt", () => {
  it("measures from the previous keystroke or taking back", () => {
    const blatt = new FreiesBlatt();
    expect(blatt.tippe("a", 1000)).toBeNull();
    expect(blatt.tippe("b", 1200)).toBe(200);
    blatt.rueck(1500);
    expect(blatt.tippe("c", 1600)).toBe(100);
    expect(blatt.stand(2000)).toEqual({ text: "ac", anschlaege: 3, korrekturen: 1, dauerMs: 1000 });
    blatt.leeren();
    expect(blatt.leer).toBe(true);
    expect(blatt.tippe("d", 3000)).toBeNull();
  });

  it("counts no correction on an empty sheet and is not empty after taking all back", () => {
    const blatt = new FreiesBlatt();
    blatt.rueck(10);
    expect(blatt.stand(10).korrekturen).toBe(0);
    for (const z of "abc") blatt.tippe(z, 20);
    for (let i = 0; i < 3; i++) blatt.rueck(30);
    expect(blatt.stand(40)).toEqual({ text: "", anschlaege: 3, korrekturen: 3, dauerMs: 20 });
    expect(blatt.leer).toBe(false);
  });

  it("leaves a pause out of its duration and out of the next interval", () => {
    const blatt = new FreiesBlatt();
    blatt.verschieben(500);
    blatt.tippe("a", 1000);
    blatt.verschieben(4000);
    expect(blatt.tippe("b", 5300)).toBe(300);
    expect(blatt.stand(5300).dauerMs).toBe(300);
    const lauf = new Lauf("abc");
    lauf.tippe("a", 1000);
    lauf.verschieben(4000);
    expect(lauf.dauerMs(5300)).toBe(300);
    lauf.tippe("b", 5300);
    lauf.tippe("c", 5400);
    lauf.verschieben(1000);
    expect(lauf.dauerMs(9999)).toBe(400);
  });

  it("reports no duration before the first keystroke", () => {
    expect(new FreiesBlatt().stand(12345).dauerMs).toBe(0);
  });
});

describe("messwerte", () => {
  it.each([
    [0, 0, 0, { apm: 0, nettoApm: 0, genauigkeit: 1, richtig: 0 }],
    [10, 0, 0, { apm: 0, nettoApm: 0, genauigkeit: 1, richtig: 10 }],
    [3, 5, 60000, { apm: 3, nettoApm: 0, genauigkeit: 0, richtig: 0 }],
    [120, 6, 30000, { apm: 240, nettoApm: 228, genauigkeit: 0.95, richtig: 114 }],
    [93, 0, 62000, { apm: 90, nettoApm: 90, genauigkeit: 1, richtig: 93 }],
    [5, 0, -1000, { apm: 0, nettoApm: 0, genauigkeit: 1, richtig: 5 }],
  ])("of %i keystrokes, %i errors in %i ms", (gesamt, fehler, ms, erwartet) => {
    const m = messwerte(gesamt, fehler, ms);
    expect(m).toMatchObject({ gesamt, fehler, sekunden: ms / 1000, ...erwartet });
  });
});

describe("number texts", () => {
  it.each([
    [2.5, "3"], [0.4, "0"], [-0.4, "0"], [1234567, "1234567"], [99.5, "100"], [1234567890123, "1234567890123"],
  ])("ganzzahlText rounds %d halves up", (wert, text) => {
    expect(ganzzahlText(wert)).toBe(text);
  });

  it.each([
    [12000, 10, "–"],
    [100, 1999, "–"],
    [90.4, 2000, "90"],
  ])("tempoText of %d after %i ms is %s", (apm, ms, text) => {
    expect(tempoText(apm, ms)).toBe(text);
  });

  it.each([
    [0.97, "97,0 %"], [1, "100,0 %"], [0.9995, "100,0 %"], [0.12345, "12,3 %"], [0.0005, "0,1 %"], [0, "0,0 %"],
  ])("prozentText of %d is %s", (anteil, text) => {
    expect(prozentText(anteil)).toBe(text);
  });

  it.each([
    [0, "0:00"], [65.9, "1:05"], [75 * 60, "75:00"], [9.99, "0:09"], [600, "10:00"],
  ])("minutenText of %d is %s", (sekunden, text) => {
    expect(minutenText(sekunden)).toBe(text);
  });
});
