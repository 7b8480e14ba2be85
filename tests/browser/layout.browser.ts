// The page's layout by window size in headless Chromium: what scrolls and what never does,
// where the monster's corner and the finger bar go, the sheet's text size and that nothing
// moves by itself when the system asks for reduced motion.
import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { harnessFuerDatei } from "./harness.js";

const h = harnessFuerDatei();

const ID = "aaaaaaaaaa";
const LISTE = { "klackerlo:kinder:v1": JSON.stringify({ kinder: [{ id: ID, name: "Lea" }] }) };
const MODI = ["lektion", "frei", "abschrift"] as const;
type Modus = (typeof MODI)[number];

interface Kasten {
  x: number;
  y: number;
  breite: number;
  hoehe: number;
}

/** Opens the page for the one child at this window size, on the start page. */
async function oeffnen(groesse: { width: number; height: number }, weniger = false): Promise<Page> {
  const seite = await h.oeffnen({ lokal: LISTE, groesse });
  if (weniger) await seite.emulateMedia({ reducedMotion: "reduce" });
  await seite.locator("#startseite").waitFor({ state: "visible" });
  return seite;
}

async function modusOeffnen(seite: Page, modus: Modus): Promise<void> {
  await seite.locator(`.rubrik[data-modus="${modus}"]`).click();
  await seite.locator("main.buehne").waitFor({ state: "visible" });
}

/** The page's scroll extent against the window. */
function ausmasse(seite: Page): Promise<{ hoch: number; fensterHoch: number; breit: number; fensterBreit: number }> {
  return seite.evaluate(() => {
    const s = document.scrollingElement ?? document.documentElement;
    return { hoch: s.scrollHeight, fensterHoch: innerHeight, breit: s.scrollWidth, fensterBreit: innerWidth };
  });
}

function kasten(seite: Page, selektor: string): Promise<Kasten> {
  return seite.locator(selektor).first().evaluate((e) => {
    const r = e.getBoundingClientRect();
    return { x: r.x, y: r.y, breite: r.width, hoehe: r.height };
  });
}

// Types the first characters of the current text, one of them wrong.
async function anfangTippen(seite: Page, anzahl: number): Promise<void> {
  const zeichen = await seite.$$eval("#zeilen .z", (z, n) => z.slice(0, n).map((e) => e.textContent ?? ""), anzahl);
  for (const [i, z] of zeichen.entries()) await seite.keyboard.type(i === 3 ? "#" : z);
}

const GROESSEN = [
  { width: 1280, height: 820, fest: true },
  { width: 1600, height: 1000, fest: true },
  { width: 800, height: 700, fest: false },
  { width: 500, height: 800, fest: false },
];

describe("layout by window size", () => {
  it.each(GROESSEN)("$width × $height: scrolling, overflow and the order of the regions", async ({ width, height, fest }) => {
    const seite = await oeffnen({ width, height });
    const start = await ausmasse(seite);
    expect(start.breit).toBeLessThanOrEqual(start.fensterBreit);
    await h.bildschirmfoto(seite, `layout-start-${width}x${height}`);

    if (width <= 560) {
      // The start tab shows only its picture.
      expect(await seite.locator(".start-rubrik-text").isVisible()).toBe(false);
      expect(await seite.locator(".start-rubrik-mumpel").isVisible()).toBe(true);
    }

    for (const modus of MODI) {
      await modusOeffnen(seite, modus);
      if (modus === "abschrift") await seite.locator("#knopf-fertig").click();
      if (modus === "frei") await seite.keyboard.type("Hallo Mumpel");
      else await anfangTippen(seite, 8);
      const m = await ausmasse(seite);
      expect(m.breit, `${modus}: sideways`).toBeLessThanOrEqual(m.fensterBreit);
      if (fest) expect(m.hoch, `${modus}: page scrolls`).toBeLessThanOrEqual(m.fensterHoch);
      await h.bildschirmfoto(seite, `layout-${modus}-${width}x${height}`);
      if (modus === "abschrift") await seite.locator("#knopf-fertig").click();
      await seite.locator("#dialog-ergebnis").evaluate((d: HTMLDialogElement) => d.close());
    }

    const ecke = await kasten(seite, ".mumpel-ecke");
    const blatt = await kasten(seite, ".blatt");
    if (width < 900) {
      // One column: the monster's corner above the sheet, the finger bar under the keyboard.
      expect(ecke.y + ecke.hoehe).toBeLessThanOrEqual(blatt.y);
      await modusOeffnen(seite, "lektion");
      const tastatur = await kasten(seite, ".tastatur");
      const leiste = await kasten(seite, ".finger-leiste");
      expect(leiste.y).toBeGreaterThanOrEqual(tastatur.y + tastatur.hoehe);
    } else {
      expect(ecke.x + ecke.breite).toBeLessThanOrEqual(blatt.x);
    }

    // The strip is turned a little, so tiles of one row differ in height by a pixel or two.
    const zeilen = await seite.locator(".wert").evaluateAll((w) => {
      const oben = w.map((e) => e.getBoundingClientRect().top).sort((a, b) => a - b);
      return oben.filter((o, i) => i === 0 || o - (oben[i - 1] ?? o) > 12).length;
    });
    expect(zeilen, "rows of measures").toBe(width <= 560 ? 2 : 1);
  });

  it("from the smallest window, 900 × 640, the page does not scroll", async () => {
    const seite = await oeffnen({ width: 900, height: 640 });
    for (const modus of MODI) {
      await modusOeffnen(seite, modus);
      const m = await ausmasse(seite);
      expect(m.hoch, modus).toBeLessThanOrEqual(m.fensterHoch);
      expect(m.breit, modus).toBeLessThanOrEqual(m.fensterBreit);
    }
  });
});

describe("the sheet's lines", () => {
  // The sheet's lines as the child sees them: whole lines inside both the line area and the
  // window, lines cut at an edge, and how many whole lines the area has room for.
  function sicht(seite: Page): Promise<{ ganz: number; angeschnitten: number; platz: number }> {
    return seite.evaluate(() => {
      const zeilen = document.getElementById("zeilen") as HTMLElement;
      const r = zeilen.getBoundingClientRect();
      const oben = Math.max(0, r.top + zeilen.clientTop);
      const unten = Math.min(innerHeight, r.top + zeilen.clientTop + zeilen.clientHeight);
      const hoehe = parseFloat(getComputedStyle(zeilen).lineHeight);
      const bereich = document.createRange();
      bereich.selectNodeContents(zeilen.querySelector(".zeile") ?? zeilen);
      const linien: { o: number; u: number }[] = [];
      for (const b of [...bereich.getClientRects()].sort((a, c) => a.top - c.top)) {
        if (b.height < 2) continue;
        const letzte = linien[linien.length - 1];
        if (letzte != null && b.top < letzte.u - 2) letzte.u = Math.max(letzte.u, b.bottom);
        else linien.push({ o: b.top, u: b.bottom });
      }
      let ganz = 0;
      let angeschnitten = 0;
      for (const l of linien) {
        if (l.o + 0.5 >= oben && l.u - 0.5 <= unten) ganz++;
        else if (l.u - 0.5 > oben && l.o + 0.5 < unten) angeschnitten++;
      }
      const blatt = zeilen.parentElement as HTMLElement;
      const s = getComputedStyle(blatt);
      const fuss = document.getElementById("blatt-fuss") as HTMLElement;
      const raum =
        blatt.clientHeight - parseFloat(s.paddingTop) - parseFloat(s.paddingBottom) - fuss.offsetHeight - (parseFloat(s.rowGap) || 0);
      return { ganz, angeschnitten, platz: Math.floor(raum / hoehe + 0.01) };
    });
  }

  // Key labels wider than their key, which would be cut at its edge.
  function abgeschnitteneTasten(seite: Page): Promise<string[]> {
    return seite.$$eval(".taste", (tasten) =>
      tasten
        .filter((t) => {
          const bereich = document.createRange();
          bereich.selectNodeContents(t);
          const text = bereich.getBoundingClientRect();
          const taste = t.getBoundingClientRect();
          return t.checkVisibility() && (text.left < taste.left - 0.5 || text.right > taste.right + 0.5);
        })
        .map((t) => t.textContent ?? ""),
    );
  }

  it.each([
    [900, 640, 1, 3],
    [900, 640, 2, 2],
    [900, 760, 1, 3],
    [900, 760, 2, 2],
    [1024, 768, 1, 3],
    [1024, 768, 2, 2],
    [1280, 640, 2, 2],
    [1280, 820, 1, 3],
    [1280, 820, 1.4, 2],
    [1280, 820, 2, 2],
    [1920, 1080, 1, 3],
    [1920, 1080, 2, 2],
  ])("%i × %i at size factor %d: at least %i whole lines, none cut, every key label whole", async (width, height, faktor, mindestens) => {
    const seite = await oeffnen({ width, height });
    const faktorSetzen = (): Promise<void> =>
      seite.evaluate((f) => document.documentElement.style.setProperty("--text-groesse", String(f)), faktor);
    await modusOeffnen(seite, "lektion");
    await faktorSetzen();
    await anfangTippen(seite, 6);
    const lektion = await sicht(seite);
    expect(lektion.platz, "room in a lesson").toBeGreaterThanOrEqual(mindestens);
    expect(lektion.angeschnitten, "cut lesson lines").toBe(0);
    expect(await abgeschnitteneTasten(seite)).toEqual([]);
    expect((await ausmasse(seite)).hoch, "page scrolls").toBeLessThanOrEqual(height);
    await h.bildschirmfoto(seite, `zeilen-lektion-${width}x${height}-${faktor}`);

    await modusOeffnen(seite, "abschrift");
    await faktorSetzen();
    await seite.locator("#knopf-fertig").click();
    await anfangTippen(seite, 6);
    const kopie = await sicht(seite);
    expect(kopie.ganz, "whole copy lines").toBeGreaterThanOrEqual(mindestens);
    expect(kopie.angeschnitten, "cut copy lines").toBe(0);
    expect((await ausmasse(seite)).hoch, "page scrolls").toBeLessThanOrEqual(height);
    await h.bildschirmfoto(seite, `zeilen-abschrift-${width}x${height}-${faktor}`);
  });

  it("scroll inside the sheet for a long copy text, and typing moves no character", async () => {
    const seite = await oeffnen({ width: 1280, height: 820 });
    await modusOeffnen(seite, "abschrift");
    const zeilen = seite.locator("#zeilen");
    const rollt = await zeilen.evaluate((z) => ({ innen: z.scrollHeight, sichtbar: z.clientHeight, overflow: getComputedStyle(z).overflowY }));
    expect(rollt.innen).toBeGreaterThan(rollt.sichtbar);
    expect(rollt.overflow).toBe("auto");

    // Marks change only paint: every character keeps its place while the marks move.
    const orte = (): Promise<number[][]> =>
      seite.$$eval("#zeilen .z", (z) =>
        z.slice(0, 120).map((e) => {
          const r = e.getBoundingClientRect();
          return [r.left, r.top, r.width, r.height];
        }),
      );
    const vorher = await orte();
    await seite.locator("#knopf-fertig").click();
    await anfangTippen(seite, 12);
    expect(await seite.locator("#zeilen .falsch").count()).toBe(1);
    expect(await orte()).toEqual(vorher);
    expect((await ausmasse(seite)).hoch).toBeLessThanOrEqual(820);
  });

  it("grow with the size factor, and nothing else does", async () => {
    const seite = await oeffnen({ width: 1280, height: 820 });
    await modusOeffnen(seite, "lektion");
    const groessen = (): Promise<{ zeile: number; wert: number; taste: number; blase: number }> =>
      seite.evaluate(() => {
        const px = (s: string): number => parseFloat(getComputedStyle(document.querySelector(s) as Element).fontSize);
        return { zeile: px("#zeilen .zeile"), wert: px(".wert b"), taste: px(".taste"), blase: px("#mumpel-satz") };
      });
    const eins = await groessen();
    await seite.evaluate(() => document.documentElement.style.setProperty("--text-groesse", "2"));
    const zwei = await groessen();
    expect(zwei.zeile).toBeCloseTo(2 * eins.zeile, 1);
    expect({ ...zwei, zeile: 0 }).toEqual({ ...eins, zeile: 0 });
    expect((await ausmasse(seite)).hoch).toBeLessThanOrEqual(820);
  });

  it("grow when the keyboard is hidden, and the finger bar spreads out", async () => {
    const seite = await oeffnen({ width: 800, height: 700 });
    await modusOeffnen(seite, "frei");
    // The heights are 40 % and 62 % of 700, each rounded down to whole lines.
    const hoechstens = (): Promise<number> =>
      seite.locator("#zeilen").evaluate((z) => {
        const s = getComputedStyle(z);
        return parseFloat(s.maxHeight) / parseFloat(s.lineHeight);
      });
    const vorher = await hoechstens();
    await seite.locator(".tastatur-schalter").click();
    await expect.poll(() => seite.locator(".tastatur-feld").getAttribute("class")).toContain("verborgen");
    const nachher = await hoechstens();
    expect(vorher).toBeCloseTo(Math.floor(280 / 30.6), 2);
    expect(nachher).toBeCloseTo(Math.floor(434 / 30.6), 2);
    expect(await seite.locator(".tastatur").isVisible()).toBe(false);
    const leiste = await kasten(seite, ".finger-leiste");
    const blatt = await kasten(seite, ".blatt");
    expect(leiste.breite).toBeCloseTo(blatt.breite, 0);
    await h.bildschirmfoto(seite, "layout-ohne-tastatur-800x700");
  });
});

describe("motion", () => {
  // Endless animations running on the page: the waiting monster, the next key, the caret.
  function endlose(seite: Page): Promise<string[]> {
    return seite.evaluate(() =>
      document
        .getAnimations()
        .filter((a) => a.playState === "running" && a.effect?.getTiming().iterations === Infinity)
        .map((a) => (a as CSSAnimation).animationName),
    );
  }

  async function allesInBewegung(seite: Page): Promise<void> {
    await modusOeffnen(seite, "lektion");
    await seite.locator("#mumpel-knopf").evaluate((k) => k.classList.add("wartet"));
    // The caret of the free sheet lives in the same line area; put one beside the lesson.
    await seite.locator("#zeilen").evaluate((z) => z.append(Object.assign(document.createElement("span"), { className: "marke-schreib" })));
  }

  it("the caret blinks; the waiting monster waves and glows four times and the next key pulses three times, then they stand", async () => {
    const seite = await oeffnen({ width: 1280, height: 820 });
    await allesInBewegung(seite);
    expect(await endlose(seite)).toEqual(["blinken"]);
    const endlich = await seite.evaluate(() =>
      document
        .getAnimations()
        .filter((a): a is CSSAnimation => a instanceof CSSAnimation && a.playState === "running")
        .map((a) => [a.animationName, a.effect?.getTiming().iterations] as const)
        .filter(([name]) => name !== "blinken")
        .sort(),
    );
    expect(endlich).toEqual([
      ["mumpel-glanz", 4],
      ["mumpel-winkt", 4],
      ["taste-puls", 3],
    ]);
  });

  it("with reduced motion nothing moves by itself, and the waiting monster stands in a steady ring instead", async () => {
    const seite = await oeffnen({ width: 1280, height: 820 }, true);
    await allesInBewegung(seite);
    expect(await endlose(seite)).toEqual([]);
    const still = await seite.evaluate(() => ({
      glanz: getComputedStyle(document.getElementById("mumpel-knopf") as Element).boxShadow,
      ring: getComputedStyle(document.querySelector(".taste.dran") as Element).boxShadow,
      rollen: getComputedStyle(document.getElementById("zeilen") as Element).scrollBehavior,
    }));
    expect(still.glanz).toMatch(/0px 0px 0px 4px/);
    expect(still.ring).toMatch(/0px 0px 0px 2px/);
    expect(still.rollen).toBe("auto");
  });
});
