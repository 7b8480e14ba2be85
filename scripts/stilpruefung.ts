// Checks the page's style sheets for forms that are costly to draw without a graphics chip,
// where the engine paints every frame on the processor:
//
//   - repeating gradients (the engine searches their many colour stops for every pixel of
//     every repaint; a small tile drawn once looks the same);
//   - backgrounds fixed to the window (drawn anew whole on every scroll step);
//   - endless animations of anything but opacity and transform (each frame is a repaint,
//     for as long as the page stays open);
//   - blurred shadows, blur filters and shadow transitions in the rules for software drawing.
//
// The sheets are plain CSS that the build only joins and minifies, so their sources are what
// is checked. Run by the unit tests (stilpruefung.test.ts).
import { readFileSync, readdirSync } from "node:fs";
import { join, relative } from "node:path";

/** One costly form found in a sheet. */
export interface Befund {
  datei: string;
  zeile: number;
  grund: string;
}

/** Properties an endless animation may change: the compositor moves and fades layers without painting. */
const BILLIG_ANIMIERT = new Set(["opacity", "transform"]);
const SOFTWARE = /\[data-grafik=["']?software["']?\]/;

function ohneKommentare(css: string): string {
  // Comments become spaces of the same length, so positions and line numbers stay.
  return css.replace(/\/\*[\s\S]*?\*\//g, (k) => k.replace(/[^\n]/g, " "));
}

function zeileBei(css: string, stelle: number): number {
  return css.slice(0, stelle).split("\n").length;
}

/** Splits at commas outside parentheses. */
function teilen(wert: string): string[] {
  const teile: string[] = [];
  let tiefe = 0;
  let anfang = 0;
  for (let i = 0; i < wert.length; i++) {
    const c = wert[i];
    if (c === "(") tiefe++;
    else if (c === ")") tiefe--;
    else if (c === "," && tiefe === 0) {
      teile.push(wert.slice(anfang, i));
      anfang = i + 1;
    }
  }
  teile.push(wert.slice(anfang));
  return teile.map((t) => t.trim()).filter((t) => t !== "");
}

interface Regel {
  selektor: string;
  rumpf: string;
  stelle: number;
}

/** The innermost rules with their selectors (@media and @supports blocks are entered). */
function regeln(css: string): { regeln: Regel[]; keyframes: Map<string, Set<string>> } {
  const aus: Regel[] = [];
  const keyframes = new Map<string, Set<string>>();
  const stapel: Array<{ kopf: string; anfang: number }> = [];
  let kopfAnfang = 0;
  for (let i = 0; i < css.length; i++) {
    const c = css[i];
    if (c === "{") {
      stapel.push({ kopf: css.slice(kopfAnfang, i).trim(), anfang: i + 1 });
      kopfAnfang = i + 1;
    } else if (c === "}") {
      const oben = stapel.pop();
      if (oben == null) continue;
      const rumpf = css.slice(oben.anfang, i);
      const aussen = stapel[stapel.length - 1]?.kopf ?? "";
      const name = /^@(?:-webkit-)?keyframes\s+([\w-]+)/.exec(aussen)?.[1];
      if (name != null) {
        const props = keyframes.get(name) ?? new Set<string>();
        for (const m of rumpf.matchAll(/([\w-]+)\s*:/g)) if (m[1] != null) props.add(m[1]);
        keyframes.set(name, props);
      } else if (!rumpf.includes("{") && !oben.kopf.startsWith("@")) {
        aus.push({ selektor: oben.kopf, rumpf, stelle: oben.anfang });
      }
      kopfAnfang = i + 1;
    } else if (c === ";" && stapel.length === 0) {
      kopfAnfang = i + 1;
    }
  }
  return { regeln: aus, keyframes };
}

function deklarationen(rumpf: string): Array<{ name: string; wert: string; stelle: number }> {
  const aus: Array<{ name: string; wert: string; stelle: number }> = [];
  let stelle = 0;
  for (const teil of rumpf.split(/;(?![^(]*\))/)) {
    const doppelpunkt = teil.indexOf(":");
    if (doppelpunkt > 0) {
      const name = teil.slice(0, doppelpunkt).trim().toLowerCase();
      aus.push({ name, wert: teil.slice(doppelpunkt + 1).trim(), stelle: stelle + teil.search(/\S/) });
    }
    stelle += teil.length + 1;
  }
  return aus;
}

/** True when a shadow list (box-shadow or a custom property holding one) has a blur radius. */
function verwischt(wert: string): boolean {
  return teilen(wert).some((schatten) => {
    const laengen = schatten
      .replace(/\b(?:rgba?|hsla?|var|color-mix)\([^)]*\)/g, " ")
      .split(/\s+/)
      .filter((t) => /^-?[\d.]+(?:px|em|rem)?$/.test(t));
    const blur = laengen[2];
    return blur != null && Number.parseFloat(blur) !== 0;
  });
}

/** Shadow-like values: box-shadow, or a custom property whose value is a list of offsets and colours. */
function istSchatten(name: string, wert: string): boolean {
  if (name === "box-shadow" || name === "text-shadow") return true;
  return name.startsWith("--") && /^(?:inset\s+)?-?[\d.]+(?:px)?\s+-?[\d.]+(?:px)?\s/.test(wert) && /rgba?\(|#|var\(/.test(wert);
}

/** The costly forms in one sheet's text. */
export function pruefen(css: string, datei = "sheet.css"): Befund[] {
  const text = ohneKommentare(css);
  const befunde: Befund[] = [];
  const melden = (stelle: number, grund: string) => befunde.push({ datei, zeile: zeileBei(text, stelle), grund });

  for (const m of text.matchAll(/repeating-(?:linear|radial|conic)-gradient\(/g))
    melden(m.index, "a repeating gradient: draw the pattern once as a small tile");

  const { regeln: alle, keyframes } = regeln(text);
  for (const regel of alle) {
    const software = SOFTWARE.test(regel.selektor);
    for (const d of deklarationen(regel.rumpf)) {
      const stelle = regel.stelle + d.stelle;
      if ((d.name === "background-attachment" || d.name === "background") && /\bfixed\b/.test(d.wert))
        melden(stelle, "a background fixed to the window: it is drawn anew on every scroll step");
      if (d.name === "animation" || d.name === "animation-name") {
        const iterationen = deklarationen(regel.rumpf).find((x) => x.name === "animation-iteration-count")?.wert ?? "";
        for (const eine of teilen(d.wert)) {
          const endlos = /\binfinite\b/.test(eine) || /\binfinite\b/.test(iterationen);
          if (!endlos) continue;
          for (const wort of eine.split(/\s+/)) {
            const props = keyframes.get(wort);
            const teuer = props == null ? [] : [...props].filter((p) => !BILLIG_ANIMIERT.has(p));
            if (teuer.length > 0) melden(stelle, `an endless animation "${wort}" of ${teuer.join(", ")}: it repaints every frame`);
          }
        }
      }
      if (!software) continue;
      if (istSchatten(d.name, d.wert) && verwischt(d.wert)) melden(stelle, `a blurred shadow (${d.name}) in the rules for software drawing`);
      if (d.name === "filter" && /\b(?:blur|drop-shadow)\(/.test(d.wert)) melden(stelle, "a blur filter in the rules for software drawing");
      if ((d.name === "transition" || d.name === "transition-property") && /\b(?:box-shadow|filter|all)\b/.test(d.wert))
        melden(stelle, "a shadow or filter transition in the rules for software drawing");
    }
  }
  return befunde;
}

const AUSSER = new Set(["node_modules", "dist", "build", ".git"]);

/** Every style sheet of the document below `wurzel`. */
export function stilDateien(wurzel: string): string[] {
  const aus: string[] = [];
  const gehen = (ordner: string) => {
    for (const eintrag of readdirSync(ordner, { withFileTypes: true })) {
      if (AUSSER.has(eintrag.name)) continue;
      const pfad = join(ordner, eintrag.name);
      if (eintrag.isDirectory()) gehen(pfad);
      else if (eintrag.name.endsWith(".css")) aus.push(pfad);
    }
  };
  gehen(wurzel);
  return aus.sort();
}

/** The findings in every style sheet below `wurzel`, with paths relative to it. */
export function allePruefen(wurzel: string): Befund[] {
  return stilDateien(wurzel).flatMap((pfad) => pruefen(readFileSync(pfad, "utf8"), relative(wurzel, pfad)));
}
