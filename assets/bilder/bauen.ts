/**
 * Writes the SVG sources of every picture and rasterises them into the served files:
 *
 *   npx tsx assets/bilder/bauen.ts
 *
 * Needs rsvg-convert (librsvg2-bin), cwebp (webp), ImageMagick and Debian's fonttools;
 * the results are committed, so the normal build needs none of them.
 */
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { HOEHE, BREITE, GESTALTEN, mumpelSvg } from "./mumpel.js";
import { POSEN, type Pose } from "./posen.js";
import { MARKE_BREITE, MARKE_HOEHE, schriftzugSvg, type Buchstabe } from "./schriftzug.js";
import { VORSCHAU_BREITE, VORSCHAU_HOEHE, ZEILE, vorschauSvg } from "./vorschau.js";

const HIER = import.meta.dirname;
const OEFFENTLICH = resolve(HIER, "../public");

/** Lossy WebP with a lossless alpha edge: small files with clean outlines. */
const CWEBP = ["-quiet", "-q", "88", "-alpha_q", "100", "-m", "6", "-exact", "-metadata", "none"];

/** Rasterises an SVG to a PNG of the given size. */
function rastern(svg: string, png: string, breite: number, hoehe: number): void {
  execFileSync("rsvg-convert", ["-w", String(breite), "-h", String(hoehe), "-o", png, svg]);
}

/**
 * Smaller rasterisations of a picture for the places that show it small, by the height in
 * pixels: the engine keeps a picture decoded at the size of its file, so a word mark 64 px
 * high drawn from the 256 px file holds sixteen times the pixels it shows. The page picks
 * them by the screen's pixel density (srcset), the full file staying the largest choice.
 */
const KLEINE_MARKE = [72, 144];
/** Mumpel up to 240 px high (the corner, the start page, the chooser); 2× takes the full file. */
const KLEINER_MUMPEL = [240];
/** The start tab's Mumpel, 44 px high. */
const TAB_MUMPEL = [44, 88];

function kleinRastern(svg: string, arbeit: string, ziel: string, breite: number, hoehe: number, hoehen: number[]): void {
  for (const h of hoehen) {
    const png = join(arbeit, `klein-${h}.png`);
    rastern(svg, png, Math.round((breite * h) / hoehe), h);
    const datei = ziel.replace(/\.webp$/, `-${h}.webp`);
    execFileSync("cwebp", [...CWEBP, png, "-o", datei]);
    console.log(datei.slice(OEFFENTLICH.length + 1));
  }
}

/** The window icon: the monster's face, drawn on its own so it reads at 16 pixels. */
function symbolBauen(): void {
  const ordner = resolve(HIER, "../icon");
  for (const n of [16, 32, 48, 64, 128, 256]) {
    rastern(join(ordner, "klackerlo.svg"), join(ordner, `klackerlo-${n}.png`), n, n);
  }
  console.log("icon/klackerlo-*.png");
}

/** Fredoka's outlines of the letters of a text at a weight (300 to 700). */
function buchstaben(gewicht: number, text: string): { einheiten: number; buchstaben: Buchstabe[] } {
  const aus = execFileSync("/usr/bin/python3", [join(HIER, "buchstaben.py"), String(gewicht), text], { encoding: "utf8" });
  return JSON.parse(aus) as { einheiten: number; buchstaben: Buchstabe[] };
}

/** The word mark, from Fredoka's outlines at a sturdy weight; answers its SVG. */
function schriftzugBauen(arbeit: string): string {
  const daten = buchstaben(600, "Klackerlo");
  const svg = join(HIER, "logo.svg");
  const text = schriftzugSvg(daten.buchstaben);
  writeFileSync(svg, text);
  const png = join(arbeit, "logo.png");
  rastern(svg, png, MARKE_BREITE, MARKE_HOEHE);
  execFileSync("cwebp", [...CWEBP, png, "-o", join(OEFFENTLICH, "logo.webp")]);
  console.log("logo.webp");
  kleinRastern(svg, arbeit, join(OEFFENTLICH, "logo.webp"), MARKE_BREITE, MARKE_HOEHE, KLEINE_MARKE);
  return text;
}

/** The preview picture: word mark and the grown-up Mumpel on the table, as JPEG. */
function vorschauBauen(arbeit: string, schriftzug: string): void {
  const svg = join(HIER, "vorschau.svg");
  writeFileSync(svg, vorschauSvg(schriftzug, mumpelSvg(GESTALTEN.length - 1), buchstaben(500, ZEILE).buchstaben, buchstaben(600, "asdfjklö").buchstaben));
  const png = join(arbeit, "vorschau.png");
  rastern(svg, png, VORSCHAU_BREITE, VORSCHAU_HOEHE);
  execFileSync("/usr/bin/convert", [png, "-strip", "-quality", "84", "-sampling-factor", "4:2:0", join(OEFFENTLICH, "vorschau.jpg")]);
  console.log("vorschau.jpg");
}

function main(): void {
  const arbeit = mkdtempSync(join(tmpdir(), "mumpel-bilder-"));
  try {
    mkdirSync(join(OEFFENTLICH, "mumpel"), { recursive: true });
    const bilder: [string, number, Pose | undefined][] = GESTALTEN.flatMap((_, stufe) => [
      [`stufe-${stufe}`, stufe, undefined] as [string, number, Pose | undefined],
      ...POSEN.map((pose): [string, number, Pose] => [`${pose}-${stufe}`, stufe, pose]),
    ]);
    for (const [name, stufe, pose] of bilder) {
      const svg = join(HIER, `${name}.svg`);
      writeFileSync(svg, mumpelSvg(stufe, pose));
      const png = join(arbeit, `${name}.png`);
      rastern(svg, png, BREITE, HOEHE);
      execFileSync("cwebp", [...CWEBP, png, "-o", join(OEFFENTLICH, "mumpel", `${name}.webp`)]);
      console.log(`${name}.webp`);
      if (pose === undefined) {
        const hoehen = stufe === 0 ? [...TAB_MUMPEL, ...KLEINER_MUMPEL] : KLEINER_MUMPEL;
        kleinRastern(svg, arbeit, join(OEFFENTLICH, "mumpel", `${name}.webp`), BREITE, HOEHE, hoehen);
      }
    }
    vorschauBauen(arbeit, schriftzugBauen(arbeit));
    symbolBauen();
  } finally {
    rmSync(arbeit, { recursive: true, force: true });
  }
}

main();
