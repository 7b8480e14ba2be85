import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import { join, relative } from "node:path";
import { brotliDecompressSync } from "node:zlib";
import { describe, expect, it } from "vitest";
import { ALLE_SPRUECHE } from "../companion/sprueche.js";
import { jpegLesen, pngLesen, webpLesen } from "./formate/bild.js";
import { mp3Lesen } from "./formate/mp3.js";
import { woff2Lesen } from "./formate/woff2.js";
import { AUSKLANG_GRENZE_DB, ausklangSpitze, probenAus } from "./stimme/ausklang.js";
import { aufnahmeListe, sprechtext, ZUSATZ_AUFNAHMEN } from "./stimme/zeilen.js";

const HIER = import.meta.dirname;
const OEFFENTLICH = join(HIER, "public");
const lesen = (pfad: string): Uint8Array => new Uint8Array(readFileSync(join(OEFFENTLICH, pfad)));

function alleDateien(ordner: string): string[] {
  return readdirSync(ordner, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? alleDateien(join(ordner, e.name)) : [relative(OEFFENTLICH, join(ordner, e.name))],
  );
}

const STUFEN = ["stufe", "jubel", "daumen", "mut"].flatMap((reihe) => [0, 1, 2, 3, 4, 5].map((n) => `mumpel/${reihe}-${n}.webp`));
/** The smaller rasterisations the page shows at small sizes, with their pixels. */
const KLEINE_BILDER: ReadonlyArray<readonly [string, number, number]> = [
  ...[0, 1, 2, 3, 4, 5].map((n) => [`mumpel/stufe-${n}-240.webp`, 200, 240] as const),
  ["mumpel/stufe-0-44.webp", 37, 44],
  ["mumpel/stufe-0-88.webp", 73, 88],
  ["logo-72.webp", 437, 72],
  ["logo-144.webp", 875, 144],
];
const SCHRIFTEN = [
  { name: "fredoka", scharfS: false },
  { name: "andika", scharfS: true },
  { name: "atkinson", scharfS: false },
  { name: "lexend", scharfS: true },
  { name: "opendyslexic", scharfS: true },
];
const AUFNAHMEN = aufnahmeListe();

/** What the recording script noted about each recording it made. */
interface Eintrag {
  text: string;
  gesprochen: string;
  phoneme: string;
  ausklangDb: number;
  sha256: string;
}
const VERZEICHNIS = JSON.parse(readFileSync(join(HIER, "stimme", "aufnahmen.json"), "utf8")) as Record<string, Eintrag>;

function eintrag(id: string): Eintrag {
  const e = VERZEICHNIS[id];
  if (e === undefined) throw new Error("Keine Aufnahme verzeichnet: " + id);
  return e;
}

/** Whether a program of the media tools is on this machine; the checks with it run only then. */
function vorhanden(programm: string): boolean {
  try {
    execFileSync(programm, ["--version"], { stdio: "ignore" });
    return true;
  } catch {
    return false;
  }
}

describe("Aufnahmen", () => {
  it("gibt es genau für jede Zeile des Katalogs und die drei Fingerzeilen dazu", () => {
    const dateien = readdirSync(join(OEFFENTLICH, "stimme")).sort();
    const erwartet = [...ALLE_SPRUECHE, ...ZUSATZ_AUFNAHMEN].map((s) => s.id + ".mp3").sort();
    expect(dateien).toEqual(erwartet);
    expect(new Set(erwartet).size).toBe(91);
    expect(ZUSATZ_AUFNAHMEN.map((s) => s.id)).toEqual(["frei-finger-1", "frei-finger-2", "frei-finger-3"]);
    expect(ZUSATZ_AUFNAHMEN.map((s) => s.text)).toEqual([
      "Dein Zeigefinger links ist der langsamste von allen. Der darf mal ran.",
      "Dein Zeigefinger rechts ist der langsamste von allen. Der darf mal ran.",
      "Dein Daumen ist der langsamste von allen. Der darf mal ran.",
    ]);
  });

  it("wurden aus dem Text gemacht, der heute im Katalog steht, so gesprochen, wie er heute gesprochen wird", () => {
    // A changed line without a new recording would show one text and say another.
    const veraltet = AUFNAHMEN.filter((s) => VERZEICHNIS[s.id]?.text !== s.text).map((s) => s.id);
    expect(veraltet).toEqual([]);
    const andersGesprochen = AUFNAHMEN.filter((s) => VERZEICHNIS[s.id]?.gesprochen !== sprechtext(s.text)).map((s) => s.id);
    expect(andersGesprochen).toEqual([]);
  });

  it("sind die Dateien, deren Zahlen im Verzeichnis stehen", () => {
    const fremd = AUFNAHMEN.filter((s) => {
      const hash = createHash("sha256").update(lesen(`stimme/${s.id}.mp3`)).digest("hex");
      return hash !== eintrag(s.id).sha256;
    });
    expect(fremd.map((s) => s.id)).toEqual([]);
  });

  it("klingt keine abrupt aus: die 10 ms vor der Stille bleiben unter -30 dBFS", () => {
    const abrupt = AUFNAHMEN.filter((s) => !(eintrag(s.id).ausklangDb <= AUSKLANG_GRENZE_DB));
    expect(abrupt.map((s) => `${s.id} ${eintrag(s.id).ausklangDb} dB`)).toEqual([]);
  });

  it.runIf(vorhanden("mpg123"))("klingt auch frisch dekodiert so aus, wie das Verzeichnis sagt", () => {
    for (const s of AUFNAHMEN) {
      const pfad = join(OEFFENTLICH, "stimme", s.id + ".mp3");
      const roh = execFileSync("mpg123", ["-q", "-e", "s16", "-m", "-s", pfad], { maxBuffer: 64 * 1024 * 1024 });
      const spitze = ausklangSpitze(probenAus(roh), mp3Lesen(lesen(`stimme/${s.id}.mp3`)).abtastrate);
      expect(spitze, s.id).toBeLessThanOrEqual(AUSKLANG_GRENZE_DB);
      expect(spitze, s.id).toBeCloseTo(eintrag(s.id).ausklangDb, 0);
    }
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
    ["Rekorde oder Monsterchen", "Rekorde oder Monsterchen"],
    ["Der darf mal ran. Du bleibst dran. Fehler drin.", "Der darf mal [[r'an]]. Du bleibst [[dr'an]]. Fehler [[dr'In]]."],
    ["Rand, Drang und Tran", "Rand, Drang [[_|Unt]] Tran"],
    // Before another word the two lose their pause; "mit" ending a clause keeps its stress.
    ["red ich mit dir", "red ich [[mIt]] dir"],
    ["ich zähl jeden Fehler mit.", "ich zähl jeden Fehler mit."],
  ])("%s", (text, gesprochen) => {
    expect(sprechtext(text)).toBe(gesprochen);
  });

  // The synthesiser's reading of every line, as noted when it was recorded.
  const gelesen = AUFNAHMEN.map((s) => [s.id, s.text, eintrag(s.id).phoneme] as const);

  it.each([
    ["ran", "r'an", "r'A:n"],
    ["dran", "dr'an", "dr'A:n"],
    ["drin", "dr'In", "dr'i:n"],
  ])("%s wird kurz gesprochen: %s, nicht %s", (wort, kurz, lang) => {
    const mit = gelesen.filter(([, text]) => new RegExp(`\\b${wort}\\b`).test(text));
    expect(mit.length).toBeGreaterThan(0);
    for (const [id, , phoneme] of mit) {
      expect(phoneme, id).toContain(kurz);
      expect(phoneme, id).not.toContain(lang);
    }
  });

  it("keine Zeile hat die lange Pause vor »und« oder »mit«", () => {
    const mitPause = gelesen.filter(([, , phoneme]) => phoneme.includes("_:_:")).map(([id]) => id);
    expect(mitPause).toEqual([]);
    // The greeting of the very first visit among them, read right through.
    expect(eintrag("gruss-erst-1").phoneme).toContain("t'ast@n _|Unt t'Ip");
  });

  it.runIf(vorhanden("espeak-ng"))("der Synthesizer liest die drei Wörter heute so", () => {
    const aus = execFileSync("espeak-ng", ["-v", "de", "-q", "-x", sprechtext("Der darf mal ran. Bleib dran. Nichts drin.")], {
      encoding: "utf8",
    });
    expect(aus.replace(/\s+/g, " ").trim()).toBe("dEr d'arf m'A:l r'an bl'aIp dr'an n'ICts dr'In");
  });
});

describe("Ausklang", () => {
  const RATE = 22050;
  // A 200 Hz tone at -3 dBFS for 0.3 s whose last 35 ms are shaped by `huelle` (1 to 0).
  function ton(huelle: (rest: number) => number): Int16Array {
    const n = Math.round(0.3 * RATE);
    const ende = Math.round(0.035 * RATE);
    return Int16Array.from({ length: n + 2000 }, (_, i) => {
      if (i >= n) return 0;
      const rest = Math.min(1, (n - i) / ende);
      return Math.round(23197 * Math.sin((2 * Math.PI * 200 * i) / RATE) * huelle(rest));
    });
  }

  it.each([
    ["abrupt", () => 1, false],
    ["linear ausgeblendet", (rest: number) => rest, false],
    ["logarithmisch ausgeblendet", (rest: number) => 10 ** (-5 * (1 - rest)), true],
  ])("ein Ton, %s, besteht: %s", (_, huelle, besteht) => {
    expect(ausklangSpitze(ton(huelle), RATE) <= AUSKLANG_GRENZE_DB).toBe(besteht);
  });

  it("misst Stille als -Infinity und liest Proben als 16 Bit little-endian", () => {
    expect(ausklangSpitze(new Int16Array(500), RATE)).toBe(-Infinity);
    expect([...probenAus(new Uint8Array([0x01, 0x00, 0xff, 0x7f, 0x00, 0x80, 0x07]))]).toEqual([1, 32767, -32768]);
  });
});

describe("Klang der neuen Stufe", () => {
  it("ist ein mono MP3 unter einer Sekunde", () => {
    const mp3 = mp3Lesen(lesen("klang/stufe.mp3"));
    expect(mp3.mono).toBe(true);
    expect(mp3.dauer).toBeGreaterThan(0.5);
    expect(mp3.dauer).toBeLessThan(1);
  });

  it.runIf(vorhanden("mpg123"))("ist so laut wie die Stimme, ohne zu übersteuern, und klingt sanft aus", () => {
    const dekodiert = (pfad: string): Int16Array =>
      probenAus(execFileSync("mpg123", ["-q", "-e", "s16", "-m", "-s", join(OEFFENTLICH, pfad)], { maxBuffer: 16 * 1024 * 1024 }));
    const pegel = (proben: Int16Array): { rms: number; spitze: number } => {
      let summe = 0;
      let spitze = 0;
      for (const p of proben) {
        summe += p * p;
        spitze = Math.max(spitze, Math.abs(p));
      }
      return { rms: 10 * Math.log10(summe / proben.length / 32768 ** 2), spitze: 20 * Math.log10(spitze / 32768) };
    };
    const klang = dekodiert("klang/stufe.mp3");
    const stimme = pegel(dekodiert("stimme/wachstum-1.mp3"));
    const { rms, spitze } = pegel(klang);
    expect(Math.abs(rms - stimme.rms)).toBeLessThan(1.5);
    expect(spitze).toBeLessThan(-1);
    expect(ausklangSpitze(klang, mp3Lesen(lesen("klang/stufe.mp3")).abtastrate)).toBeLessThanOrEqual(AUSKLANG_GRENZE_DB);
  });
});

describe("Bilder", () => {
  it.each([...STUFEN.map((p) => [p, 533, 640] as const), ["logo.webp", 1555, 256] as const, ...KLEINE_BILDER])(
    "%s hat %i × %i Pixel und einen Alphakanal",
    (pfad, breite, hoehe) => {
      expect(webpLesen(lesen(pfad))).toEqual({ breite, hoehe, alpha: true });
    },
  );

  it("jede Bildwahl der Seite nennt ausgelieferte Bilder, mit der Dichte wachsend", () => {
    const seite = readFileSync(join(HIER, "..", "ui", "index.html"), "utf8");
    const wahlen = [...seite.matchAll(/srcset="([^"]+)"/g)].map((t) => t[1] ?? "");
    expect(wahlen.length).toBeGreaterThan(0);
    for (const wahl of wahlen) {
      const hoehen = wahl.split(",").map((teil) => {
        const [pfad = "", dichte = ""] = teil.trim().split(/\s+/);
        expect(dichte, wahl).toMatch(/^\d+x$/);
        return webpLesen(lesen(pfad.replace(/^\.\//, ""))).hoehe;
      });
      expect(hoehen, wahl).toEqual([...hoehen].sort((x, y) => x - y));
    }
  });

  it("das Vorschaubild ist ein JPEG von 1200 × 630", () => {
    expect(jpegLesen(lesen("vorschau.jpg"))).toEqual({ breite: 1200, hoehe: 630, alpha: false });
  });

  it.each([16, 32, 48, 64, 128, 256])("das Fenstersymbol in %i Pixeln ist RGBA", (n) => {
    const png = pngLesen(new Uint8Array(readFileSync(join(HIER, "icon", `klackerlo-${n}.png`))));
    expect(png).toEqual({ breite: n, hoehe: n, tiefe: 8, farbtyp: 6, alpha: true });
  });
});

/**
 * The weight axis (lowest and highest weight) of a variable WOFF2 font, read from its fvar
 * table; null for a font without one.
 */
function gewichtsachse(daten: Uint8Array): [number, number] | null {
  const sicht = new DataView(daten.buffer, daten.byteOffset, daten.byteLength);
  const base128 = (pos: number): [number, number] => {
    let wert = 0;
    for (let i = 0; i < 5; i++) {
      const b = daten[pos + i] ?? 0;
      wert = wert * 128 + (b & 0x7f);
      if ((b & 0x80) === 0) return [wert, pos + i + 1];
    }
    throw new Error("Kaputte Längenangabe");
  };
  const FVAR = 47;
  let pos = 48;
  let lage = 0;
  let fvar: [number, number] | null = null;
  for (let t = 0; t < sicht.getUint16(12); t++) {
    const flags = daten[pos++] ?? 0;
    const nummer = flags & 0x3f;
    if (nummer === 63) pos += 4;
    let laenge: number;
    [laenge, pos] = base128(pos);
    // glyf (10) and loca (11) are transformed unless marked otherwise; other tables the other way round.
    if ((nummer === 10 || nummer === 11 ? flags >> 6 !== 3 : flags >> 6 !== 0)) [laenge, pos] = base128(pos);
    if (nummer === FVAR) fvar = [lage, laenge];
    lage += laenge;
  }
  if (fvar === null) return null;
  const tabellen = new Uint8Array(brotliDecompressSync(daten.subarray(pos, pos + sicht.getUint32(20))));
  const t = new DataView(tabellen.buffer, tabellen.byteOffset + fvar[0], fvar[1]);
  const achsen = t.getUint16(4);
  for (let a = 0; a < t.getUint16(8); a++) {
    const o = achsen + a * t.getUint16(10);
    if (String.fromCharCode(t.getUint8(o), t.getUint8(o + 1), t.getUint8(o + 2), t.getUint8(o + 3)) === "wght") {
      return [t.getInt32(o + 4) / 65536, t.getInt32(o + 12) / 65536];
    }
  }
  return null;
}

describe("Schriften", () => {
  it("Fredoka bringt ihre ganze Gewichtsachse mit, 300 bis 700, so wird Fett 700 und nicht 600", () => {
    expect(gewichtsachse(lesen("schrift/fredoka.woff2"))).toEqual([300, 700]);
    expect(gewichtsachse(lesen("schrift/andika.woff2"))).toBeNull();
  });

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

describe("Fredokas großes ẞ", () => {
  it.each(["fredoka-eszett", "fredoka-eszett-fett"])("%s hält das ẞ und kein Zeichen, das Fredoka selbst zeichnet", (name) => {
    const schrift = woff2Lesen(lesen(`schrift/${name}.woff2`));
    expect(schrift.deckt("ẞ")).toBe(true);
    expect([..."ßAaSs0"].filter((z) => schrift.deckt(z))).toEqual([]);
    expect(readFileSync(join(OEFFENTLICH, "schrift", "OFL-fredoka-eszett.txt"), "utf8")).toMatch(/Lexend Project Authors[\s\S]*SIL Open Font License, Version 1\.1/);
  });

  it("das Stilblatt gibt es unter Fredokas Namen nur für U+1E9E aus", () => {
    const css = readFileSync(join(HIER, "..", "ui", "stil", "grund.css"), "utf8");
    const regeln = css.match(/@font-face\s*{[^}]*fredoka-eszett[^}]*}/g) ?? [];
    expect(regeln).toHaveLength(2);
    for (const regel of regeln) {
      expect(regel).toMatch(/font-family:\s*"Fredoka"/);
      expect(regel).toMatch(/unicode-range:\s*U\+1E9E;/);
    }
  });
});

describe("Umfang", () => {
  it("der öffentliche Ordner hält genau die ausgelieferten Medien", () => {
    const erwartet = [
      ...STUFEN,
      ...KLEINE_BILDER.map(([pfad]) => pfad),
      "logo.webp",
      "vorschau.jpg",
      ...SCHRIFTEN.flatMap(({ name }) => [`schrift/${name}.woff2`, `schrift/OFL-${name}.txt`]),
      ...AUFNAHMEN.map((s) => `stimme/${s.id}.mp3`),
      "klang/stufe.mp3",
      "schrift/fredoka-eszett.woff2",
      "schrift/fredoka-eszett-fett.woff2",
      "schrift/OFL-fredoka-eszett.txt",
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
