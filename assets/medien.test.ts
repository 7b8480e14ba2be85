import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import { join, relative } from "node:path";
import { describe, expect, it } from "vitest";
import { ALLE_SPRUECHE } from "../companion/sprueche.js";
import { jpegLesen, pngLesen, webpLesen } from "./formate/bild.js";
import { mp3Lesen } from "./formate/mp3.js";
import { woff2Lesen } from "./formate/woff2.js";
import { aufnahmeListe, sprechtext, ZUSATZ_AUFNAHMEN } from "./stimme/zeilen.js";

const HIER = import.meta.dirname;
const OEFFENTLICH = join(HIER, "public");
const lesen = (pfad: string): Uint8Array => new Uint8Array(readFileSync(join(OEFFENTLICH, pfad)));

function alleDateien(ordner: string): string[] {
  return readdirSync(ordner, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? alleDateien(join(ordner, e.name)) : [relative(OEFFENTLICH, join(ordner, e.name))],
  );
}

const STUFEN = [0, 1, 2, 3, 4, 5].map((n) => `mumpel/stufe-${n}.webp`);
const SCHRIFTEN = [
  { name: "fredoka", scharfS: false },
  { name: "andika", scharfS: true },
  { name: "atkinson", scharfS: false },
  { name: "lexend", scharfS: true },
  { name: "opendyslexic", scharfS: true },
];
const AUFNAHMEN = aufnahmeListe();

describe("Aufnahmen", () => {
  it("gibt es genau für jede Zeile des Katalogs und die drei Fingerzeilen dazu", () => {
    const dateien = readdirSync(join(OEFFENTLICH, "stimme")).sort();
    const erwartet = [...ALLE_SPRUECHE, ...ZUSATZ_AUFNAHMEN].map((s) => s.id + ".mp3").sort();
    expect(dateien).toEqual(erwartet);
    expect(new Set(erwartet).size).toBe(75);
    expect(ZUSATZ_AUFNAHMEN.map((s) => s.id)).toEqual(["frei-finger-1", "frei-finger-2", "frei-finger-3"]);
    expect(ZUSATZ_AUFNAHMEN.map((s) => s.text)).toEqual([
      "Dein Zeigefinger links ist der langsamste von allen. Der darf mal ran.",
      "Dein Zeigefinger rechts ist der langsamste von allen. Der darf mal ran.",
      "Dein Daumen ist der langsamste von allen. Der darf mal ran.",
    ]);
  });

  it("wurden aus dem Text gemacht, der heute im Katalog steht", () => {
    // A changed line without a new recording would show one text and say another.
    const verzeichnis = JSON.parse(readFileSync(join(HIER, "stimme", "aufnahmen.json"), "utf8")) as Record<string, { text: string }>;
    const veraltet = AUFNAHMEN.filter((s) => verzeichnis[s.id]?.text !== s.text).map((s) => s.id);
    expect(veraltet).toEqual([]);
  });

  it.each(AUFNAHMEN.map((s) => [s.id, s.text] as const))("%s ist ein mono MP3 passender Länge", (id, text) => {
    const mp3 = mp3Lesen(lesen(`stimme/${id}.mp3`));
    expect(mp3.mono).toBe(true);
    expect(mp3.hoechsteBitrate).toBeLessThanOrEqual(64);
    const msJeZeichen = (mp3.dauer * 1000) / text.length;
    expect(msJeZeichen).toBeGreaterThanOrEqual(50);
    expect(msJeZeichen).toBeLessThanOrEqual(110);
  });

  it("erkennt abgeschnittene und fremde Dateien", () => {
    const gut = lesen("stimme/wachstum-0.mp3");
    expect(() => mp3Lesen(gut.subarray(0, gut.length - 40))).toThrow(/reicht über das Ende/);
    expect(() => mp3Lesen(lesen("logo.webp"))).toThrow(/Kein Rahmenkopf/);
  });
});

describe("Aussprache", () => {
  it.each([
    ["Neuer Rekord!", "Neuer [[rek'Ort]]!"],
    ["Ich hab's mir gemerkt.", "Ich [[h'A:ps]] mir gemerkt."],
    ["Nichts zu meckern — ausnahmsweise.", "Nichts zu meckern, ausnahmsweise."],
    ["Dein Zeigefinger links", "Dein [[ts'aIg@f,IN3]] links"],
    // Only whole words are replaced.
    ["Rekorde und Monsterchen", "Rekorde und Monsterchen"],
  ])("%s", (text, gesprochen) => {
    expect(sprechtext(text)).toBe(gesprochen);
  });
});

describe("Bilder", () => {
  it.each([...STUFEN.map((p) => [p, 533, 640] as const), ["logo.webp", 1555, 256] as const])(
    "%s hat %i × %i Pixel und einen Alphakanal",
    (pfad, breite, hoehe) => {
      expect(webpLesen(lesen(pfad))).toEqual({ breite, hoehe, alpha: true });
    },
  );

  it("das Vorschaubild ist ein JPEG von 1200 × 630", () => {
    expect(jpegLesen(lesen("vorschau.jpg"))).toEqual({ breite: 1200, hoehe: 630, alpha: false });
  });

  it.each([16, 32, 48, 64, 128, 256])("das Fenstersymbol in %i Pixeln ist RGBA", (n) => {
    const png = pngLesen(new Uint8Array(readFileSync(join(HIER, "icon", `klackerlo-${n}.png`))));
    expect(png).toEqual({ breite: n, hoehe: n, tiefe: 8, farbtyp: 6, alpha: true });
  });
});

describe("Schriften", () => {
  it.each(SCHRIFTEN)("$name deckt die deutschen Zeichen ab und hat ihre Lizenz", ({ name, scharfS }) => {
    const schrift = woff2Lesen(lesen(`schrift/${name}.woff2`));
    const fehlt = [..."ßäöüÄÖÜ„“”‚‘AZaz09"].filter((z) => !schrift.deckt(z));
    expect(fehlt).toEqual([]);
    expect(schrift.deckt("ẞ")).toBe(scharfS);
    // A character no Latin font has must not show up as covered.
    expect(schrift.deckt("\u{1F600}")).toBe(false);
    const lizenz = readFileSync(join(OEFFENTLICH, "schrift", `OFL-${name}.txt`), "utf8");
    expect(lizenz).toMatch(/Copyright/);
    expect(lizenz).toMatch(/SIL Open Font License, Version 1\.1/);
  });
});

describe("Umfang", () => {
  it("der öffentliche Ordner hält genau die ausgelieferten Medien", () => {
    const erwartet = [
      ...STUFEN,
      "logo.webp",
      "vorschau.jpg",
      ...SCHRIFTEN.flatMap(({ name }) => [`schrift/${name}.woff2`, `schrift/OFL-${name}.txt`]),
      ...AUFNAHMEN.map((s) => `stimme/${s.id}.mp3`),
    ].sort();
    expect(alleDateien(OEFFENTLICH).sort()).toEqual(erwartet);
  });

  it("alle Medien zusammen höchstens 4 MB, jedes Bild höchstens 120 KB", () => {
    const groesse = (p: string): number => statSync(join(OEFFENTLICH, p)).size;
    const gesamt = alleDateien(OEFFENTLICH).reduce((summe, p) => summe + groesse(p), 0);
    expect(gesamt).toBeLessThanOrEqual(4 * 1024 * 1024);
    for (const bild of [...STUFEN, "logo.webp", "vorschau.jpg"]) {
      expect(groesse(bild), bild).toBeLessThanOrEqual(120 * 1024);
    }
    expect(existsSync(join(HIER, "icon", "klackerlo.svg"))).toBe(true);
  });
});
