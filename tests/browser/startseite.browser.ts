// The start page in headless Chromium on the real document: stations from the stored progress,
// the buttons that leave it, the child's name as text, its look at four window sizes and its
// motion with and without reduced motion.
import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { harnessFuerDatei, speicherLesen } from "./harness.js";

const h = harnessFuerDatei();

const ID = "aaaaaaaaaa";
const LISTE = "klackerlo:kinder:v1";
const FORTSCHRITT = `klackerlo:kind:${ID}:fortschritt:v1`;
const LEKTION = `klackerlo:kind:${ID}:lektion:v1`;

const IDS = [
  "grund", "ei", "ru", "wo", "qp", "vm", "ck", "xp", "ys", "gh", "tz", "bn", "umlaute",
  "umschalt", "ziffern", "saetze", "schwaechen",
];

// Stored progress with these lessons passed.
function bestanden(...ids: string[]): string {
  const stand = Object.fromEntries(
    ids.map((id) => [id, { besteApm: 200, besteGenauigkeit: 1, laeufe: 1, geschafft: true }]),
  );
  return JSON.stringify(stand);
}

// Opens the page for one child (the only one, so no chooser) and waits for the start page.
async function startseiteOeffnen(
  angaben: { name?: string; fortschritt?: string; groesse?: { width: number; height: number } } = {},
): Promise<Page> {
  const lokal: Record<string, string> = {
    [LISTE]: JSON.stringify({ kinder: [{ id: ID, name: angaben.name ?? "Lea" }] }),
  };
  if (angaben.fortschritt !== undefined) lokal[FORTSCHRITT] = angaben.fortschritt;
  const seite = await h.oeffnen({ lokal, ...(angaben.groesse ? { groesse: angaben.groesse } : {}) });
  await seite.locator("#startseite .start-weg").waitFor({ state: "visible" });
  return seite;
}

interface StationSicht {
  stand: string;
  marke: string;
  name: string;
  label: string | null;
  titel: string | null;
}

function stationen(seite: Page): Promise<StationSicht[]> {
  return seite.locator(".start-station").evaluateAll((knoten) =>
    knoten.map((li) => {
      const knopf = li.querySelector("button.start-station-knopf");
      return {
        stand: [...li.classList].filter((k) => k !== "start-station").join(" "),
        marke: li.querySelector(".start-marke")?.textContent ?? "",
        name: li.querySelector(".start-name")?.textContent ?? "",
        label: knopf?.getAttribute("aria-label") ?? null,
        titel: knopf?.getAttribute("title") ?? null,
      };
    }),
  );
}

async function aktiverReiter(seite: Page): Promise<string[]> {
  return seite
    .locator(".rubrik.an")
    .evaluateAll((knoten) => knoten.map((k) => k.getAttribute("data-modus") ?? k.id));
}

// The practice screen is shown for the mode, the start page hidden.
async function bereichOffen(seite: Page, modus: string): Promise<void> {
  await seite.locator("main.buehne").waitFor({ state: "visible" });
  expect(await seite.locator("#startseite").isHidden()).toBe(true);
  expect(await aktiverReiter(seite)).toEqual([modus]);
}

async function zurueckZumStart(seite: Page): Promise<void> {
  await seite.locator("#knopf-start").click();
  await seite.locator("#startseite .start-weg").waitFor({ state: "visible" });
  expect(await aktiverReiter(seite)).toEqual(["knopf-start"]);
}

describe("stations from the stored progress", () => {
  it("marks passed lessons, points at the first gap and greets by name", async () => {
    const seite = await startseiteOeffnen({ fortschritt: bestanden("grund", "ei", "qp") });
    expect(await seite.locator("main.buehne").isHidden()).toBe(true);
    expect(await aktiverReiter(seite)).toEqual(["knopf-start"]);
    expect(await seite.locator(".start-hallo").textContent()).toBe("Schön, dass du da bist, Lea!");
    expect(await seite.locator(".start-satz").textContent()).not.toBe("");
    const bild = seite.locator("img.start-mumpel");
    expect(await bild.getAttribute("src")).toBe("/mumpel/stufe-0.webp");
    expect(await bild.getAttribute("alt")).toBe("Mumpel");
    expect([await bild.getAttribute("width"), await bild.getAttribute("height")]).toEqual(["533", "640"]);
    expect(await seite.locator(".start-weiter .start-weiter-klein").textContent()).toBe("Weiter mit");
    expect(await seite.locator(".start-weiter .start-weiter-titel").textContent()).toBe("Lektion 3: r und u");
    expect(await seite.locator(".start-karte-titel").textContent()).toBe("Deine Lektionen");

    const liste = await stationen(seite);
    expect(liste).toHaveLength(17);
    expect(liste.slice(0, 6).map((s) => [s.stand, s.marke])).toEqual([
      ["geschafft", "✓"],
      ["geschafft", "✓"],
      ["jetzt", "3"],
      ["offen", "4"],
      ["geschafft", "✓"],
      ["offen", "6"],
    ]);
    expect(liste.slice(13).map((s) => s.marke)).toEqual(["Aa", "123", "Abc", "!"]);
    expect(liste[2]).toMatchObject({ name: "r und u", titel: "r und u", label: "3 r und u, als Nächstes" });
    expect(liste[0]?.label).toBe("Grundstellung, geschafft");
    expect(liste[16]?.label).toBe("Deine Schwachstellen, noch offen");
    expect(liste[13]?.label).toBe("Aa Große Buchstaben, noch offen");
    expect(await seite.getByRole("button", { name: "q und p, geschafft" }).count()).toBe(1);

    // The two cards, their pictures hidden from screen readers.
    const modi = seite.locator("button.start-modus");
    expect(await modi.locator(".start-modus-text b").allTextContents()).toEqual(["Freies Üben", "Abschrift"]);
    expect(await modi.locator("svg.start-modus-bild").evaluateAll((b) => b.map((s) => s.getAttribute("aria-hidden")))).toEqual([
      "true",
      "true",
    ]);
  });

  it("has no current station when everything is passed and suggests the weak spots", async () => {
    const seite = await startseiteOeffnen({ fortschritt: bestanden(...IDS) });
    expect((await stationen(seite)).every((s) => s.stand === "geschafft" && s.marke === "✓")).toBe(true);
    expect(await seite.locator(".start-station.jetzt").count()).toBe(0);
    expect(await seite.locator(".start-weiter-titel").textContent()).toBe("Lektion 17: Deine Schwachstellen");
  });

  it("shows a name with markup as plain text", async () => {
    const seite = await startseiteOeffnen({ name: "<b>x</b>" });
    expect(await seite.locator(".start-hallo").textContent()).toBe("Schön, dass du da bist, <b>x</b>!");
    expect(await seite.locator(".start-hallo b").count()).toBe(0);
  });
});

describe("leaving the start page", () => {
  it("opens the next lesson, a chosen station and both cards' modes", async () => {
    const seite = await startseiteOeffnen({ fortschritt: bestanden("grund", "ei") });
    await seite.locator(".start-weiter").click();
    await bereichOffen(seite, "lektion");
    expect((await speicherLesen(seite)).lokal[LEKTION]).toBe("ru");

    await zurueckZumStart(seite);
    await seite.getByRole("button", { name: "123 Zahlen, noch offen" }).click();
    await bereichOffen(seite, "lektion");
    expect((await speicherLesen(seite)).lokal[LEKTION]).toBe("ziffern");

    await zurueckZumStart(seite);
    await seite.locator("button.start-modus", { hasText: "Freies Üben" }).click();
    await bereichOffen(seite, "frei");

    await zurueckZumStart(seite);
    await seite.locator("button.start-modus", { hasText: "Abschrift" }).click();
    await bereichOffen(seite, "abschrift");
    // A card opens its mode without choosing a lesson.
    expect((await speicherLesen(seite)).lokal[LEKTION]).toBe("ziffern");
  });
});

interface Masse {
  seiteHoch: number;
  fensterHoch: number;
  seiteBreit: number;
  fensterBreit: number;
  scrollY: number;
  jetztMitte: number;
  wegMitte: number;
}

function masse(seite: Page): Promise<Masse> {
  return seite.evaluate(() => {
    const weg = document.querySelector(".start-weg")?.getBoundingClientRect();
    const jetzt = document.querySelector(".start-station.jetzt")?.getBoundingClientRect();
    return {
      seiteHoch: document.documentElement.scrollHeight,
      fensterHoch: innerHeight,
      seiteBreit: document.documentElement.scrollWidth,
      fensterBreit: innerWidth,
      scrollY,
      jetztMitte: jetzt ? jetzt.left + jetzt.width / 2 : NaN,
      wegMitte: weg ? weg.left + weg.width / 2 : NaN,
    };
  });
}

describe("look", () => {
  it.each([
    [1280, 820],
    [1600, 1000],
    [800, 700],
    [500, 800],
  ])("fits a window of %i × %i", async (width, height) => {
    const seite = await startseiteOeffnen({
      groesse: { width, height },
      fortschritt: bestanden("grund", "ei", "ru", "wo", "qp", "vm", "ck", "xp", "ys"),
    });
    await seite.evaluate(() => document.fonts.ready);
    await h.bildschirmfoto(seite, `startseite-${width}x${height}`);
    const m = await masse(seite);
    expect(m.seiteBreit).toBe(m.fensterBreit);
    // The current station is on the first screen at each of these sizes: the page stays put.
    expect(m.scrollY).toBe(0);
    if (width >= 1280) expect(m.seiteHoch).toBeLessThanOrEqual(m.fensterHoch);
    if (width < 700) {
      // One sideways row: the current station (the tenth) is scrolled to the middle of the path.
      expect(await seite.locator(".start-weg").evaluate((w) => w.scrollLeft)).toBeGreaterThan(0);
      expect(Math.abs(m.jetztMitte - m.wegMitte)).toBeLessThan(2);
    }
  });

  it("scrolls a low window only as far as the current station needs", async () => {
    const seite = await startseiteOeffnen({ groesse: { width: 500, height: 460 }, fortschritt: bestanden("grund") });
    const unten = await seite.locator(".start-station.jetzt").evaluate((s) => s.getBoundingClientRect().bottom);
    const m = await masse(seite);
    expect(m.scrollY).toBeGreaterThan(0);
    expect(Math.abs(unten - m.fensterHoch)).toBeLessThan(2);
  });

  it("lifts the cards on hover and stills them under reduced motion", async () => {
    const seite = await startseiteOeffnen();
    const karte = seite.locator("button.start-modus").first();
    const bewegung = () =>
      karte.evaluate((k) => ({ dauer: getComputedStyle(k).transitionDuration, verschub: getComputedStyle(k).transform }));
    expect((await bewegung()).dauer.split(", ")[0]).toBe("0.12s");
    expect(await seite.locator(".start-weiter").evaluate((k) => getComputedStyle(k).transitionDuration)).toBe("0.08s");
    await karte.hover();
    await seite.waitForTimeout(200);
    expect((await bewegung()).verschub).toBe("matrix(1, 0, 0, 1, 0, -2)");

    await seite.emulateMedia({ reducedMotion: "reduce" });
    expect((await bewegung()).dauer.split(", ")[0]).toBe("0s");
    expect(await seite.locator(".start-weiter").evaluate((k) => getComputedStyle(k).transitionDuration)).toBe("0s");
  });
});
