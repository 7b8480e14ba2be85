// Practice over time in headless Chromium: evaluations on several days (the page's clock
// moved by Playwright) drawn as "Dein Weg" on the start page, the keyboard's "Wo hakt es?"
// mode, and the practice report on screen and printed to PDF.
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { axePruefen, befundText, unzulaessig } from "./axe.js";
import { EIN_KIND, harnessFuerDatei, kindSchluessel, speicherLesen } from "./harness.js";

const h = harnessFuerDatei();
const BILDER = process.env.BILDER_DIR ?? "/tmp/klackerlo-bilder";

// Ten in the morning of a day, in the time zone the browser shares with this process.
function morgens(jahr: number, monat: number, tag: number): number {
  return new Date(jahr, monat - 1, tag, 10).getTime();
}

async function oeffnen(records: Record<string, string>, zeit: number, groesse?: { width: number; height: number }): Promise<Page> {
  const lokal: Record<string, string> = { ...EIN_KIND };
  for (const [name, wert] of Object.entries(records)) lokal[kindSchluessel(name)] = wert;
  const seite = await h.oeffnen({ lokal, kontext: (k) => k.clock.install({ time: zeit }), ...(groesse ? { groesse } : {}) });
  await seite.locator("#startseite").waitFor({ state: "visible" });
  return seite;
}

function stueck(seite: Page): Promise<string> {
  return seite.evaluate(() => [...document.querySelectorAll("#zeilen .z")].map((z) => z.textContent).join(""));
}

/** A lesson series of 40 keystrokes over five minutes, `falsch` of them wrong, evaluated with Escape. */
async function lektionUeben(seite: Page, falsch: number): Promise<void> {
  await seite.locator('.rubrik[data-modus="lektion"]').click();
  const text = (await stueck(seite)).slice(0, 40);
  for (const [i, z] of [...text].entries()) await seite.keyboard.type(i < falsch ? (z === "#" ? "+" : "#") : z);
  await seite.clock.fastForward(5 * 60000);
  await seite.keyboard.press("Escape");
  await seite.locator("#dialog-ergebnis").waitFor({ state: "visible" });
  // The result ignores keys in its first second.
  await seite.clock.fastForward(1100);
  await seite.keyboard.press("Escape");
  await seite.locator("#dialog-ergebnis").waitFor({ state: "hidden" });
}

async function freiUeben(seite: Page): Promise<void> {
  await seite.locator('.rubrik[data-modus="frei"]').click();
  await seite.keyboard.type("Hallo Mumpel, heute schreibe ich frei.");
  await seite.clock.fastForward(5 * 60000);
  await seite.keyboard.press("Escape");
  await seite.locator("#dialog-ergebnis").waitFor({ state: "visible" });
  // The result ignores keys in its first second.
  await seite.clock.fastForward(1100);
  await seite.keyboard.press("Escape");
  await seite.locator("#dialog-ergebnis").waitFor({ state: "hidden" });
}

async function zumStart(seite: Page): Promise<void> {
  await seite.locator("#knopf-start").click();
  await seite.locator("#startseite").waitFor({ state: "visible" });
}

describe("Dein Weg", () => {
  it("waits for the third practice day, then draws one point per day coloured by accuracy and the week's sentence", async () => {
    const seite = await oeffnen({ lektion: "grund" }, morgens(2026, 12, 22));
    expect(await seite.locator(".weg-karte").textContent()).toBe("Dein WegNach drei Übungstagen siehst du hier deinen Weg.");

    await lektionUeben(seite, 0); // Tuesday of the week before: all right
    await seite.clock.setSystemTime(morgens(2026, 12, 28));
    await lektionUeben(seite, 2); // 95 %: below the goal of 97 %
    await zumStart(seite);
    expect(await seite.locator(".weg-karte svg").count()).toBe(0);
    await seite.clock.setSystemTime(morgens(2026, 12, 29));
    await lektionUeben(seite, 6); // 85 %
    await seite.clock.setSystemTime(morgens(2026, 12, 30));
    await freiUeben(seite); // free typing has no accuracy
    await zumStart(seite);

    const punkte = await seite.locator(".weg-karte .bild-punkt").evaluateAll((p) => p.map((e) => e.getAttribute("class")));
    expect(punkte).toEqual(["bild-punkt gruen", "bild-punkt gelb", "bild-punkt rot", "bild-punkt gesicht-ring grau"]);
    expect(await seite.locator(".weg-karte .bild-gesicht image").getAttribute("href")).toBe("/mumpel/stufe-0.webp");
    expect(await seite.locator(".weg-satz").textContent()).toBe("Diese Woche: 15 Minuten geübt, 3 Tage.");
    // The figures as a table for screen readers: one row per day.
    expect(await seite.locator(".weg-karte table tbody tr").count()).toBe(4);
    expect(await seite.locator(".weg-karte svg title").textContent()).toContain("4 Übungstagen");
    const gespeichert = (await speicherLesen(seite)).lokal[kindSchluessel("verlauf")] ?? "";
    expect(Object.keys((JSON.parse(gespeichert) as { tage: object }).tage)).toEqual(["2026-12-22", "2026-12-28", "2026-12-29", "2026-12-30"]);
    await seite.locator(".weg-karte").scrollIntoViewIfNeeded();
    await h.bildschirmfoto(seite, "verlauf-weg-1280x820");
    expect(befundText(unzulaessig(await axePruefen(seite)))).toBe("");
  });
});

// Three years of daily practice in two areas from 3 January 2024, one copy test a week and
// twelve lessons passed; loading merges the days older than two years into months.
function dreiJahre(): { verlauf: string; fortschritt: string } {
  const tage: Record<string, Record<string, (number | null)[]>> = {};
  for (let t = new Date(2024, 0, 3, 12); t.getTime() < morgens(2027, 1, 1); t.setDate(t.getDate() + 1)) {
    const tag = `${t.getFullYear()}-${String(t.getMonth() + 1).padStart(2, "0")}-${String(t.getDate()).padStart(2, "0")}`;
    const i = Math.round((t.getTime() - morgens(2024, 1, 1)) / 86_400_000);
    const apm = 80 + i / 10 + (i % 7) * 3;
    const eintrag: Record<string, (number | null)[]> = {
      frei: [1, 300000, Math.round(apm * 5), 0, apm, null],
      gh: [2, 600000, Math.round(apm * 10), i % 9, apm + 4, null],
    };
    if (i % 7 === 3) eintrag.abschrift = [1, 600000, Math.round(apm * 10), i % 5, apm, (i % 4) + 1];
    tage[tag] = eintrag;
  }
  const ids = ["grund", "ei", "ru", "wo", "qp", "vm", "ck", "xp", "ys", "gh", "tz", "bn"];
  const geschafft = Object.fromEntries(ids.map((id, i) => [id, `2024-${String(i + 1).padStart(2, "0")}-15`]));
  delete geschafft.grund; // passed before days were kept
  const fortschritt = Object.fromEntries(ids.map((id) => [id, { besteApm: 160, besteGenauigkeit: 0.99, laeufe: 20, geschafft: true }]));
  return { verlauf: JSON.stringify({ tage, monate: {}, geschafft }), fortschritt: JSON.stringify(fortschritt) };
}

function statistik(): string {
  const zeichen: Record<string, { gesamt: number; fehler: number }> = {};
  for (const z of "asdfjklöeirughwo ") zeichen[z] = { gesamt: 400, fehler: 4 };
  zeichen["ö"] = { gesamt: 400, fehler: 60 }; // 15 %: the weakest
  zeichen["e"] = { gesamt: 400, fehler: 48 }; // 12 %
  zeichen["w"] = { gesamt: 400, fehler: 28 }; // 7 %
  zeichen["ß"] = { gesamt: 100, fehler: 9 };
  return JSON.stringify({ zeichen, finger: {} });
}

describe("Wo hakt es?", () => {
  it("colours the weakest key warmest and lists it first", async () => {
    const seite = await oeffnen({ statistik: statistik(), lektion: "grund" }, morgens(2026, 12, 30));
    await seite.locator('.rubrik[data-modus="lektion"]').click();
    const schalter = seite.locator(".wo-hakt-schalter");
    await schalter.click();
    expect(await schalter.getAttribute("aria-pressed")).toBe("true");
    // The next key still types into the sheet.
    await seite.keyboard.type((await stueck(seite)).slice(0, 1));
    expect(await seite.locator("#zeilen .getippt").count()).toBe(1);
    expect(await seite.locator(".taste.hakt-4").allTextContents()).toEqual(["Ö"]);
    const liste = await seite.locator(".wo-hakt-liste .wo-hakt-taste").allTextContents();
    expect(liste[0]).toBe("Ö: 15 % daneben");
    expect(liste.slice(1)).toEqual(["E: 12 % daneben", "ß: 9 % daneben", "W: 7 % daneben"]);
    // Each level differs in lightness, not only in hue.
    const hell = await seite.locator(".taste.hakt-4, .taste.hakt-3, .taste.hakt-2, .taste.hakt-1").evaluateAll((tasten) =>
      tasten.map((t) => {
        const [r, g, b] = (getComputedStyle(t).backgroundColor.match(/\d+/g) ?? []).map(Number);
        return { stufe: [...t.classList].find((k) => k.startsWith("hakt-")), hell: 0.2126 * (r ?? 0) + 0.7152 * (g ?? 0) + 0.0722 * (b ?? 0) };
      }),
    );
    const jeStufe = new Map(hell.map((e) => [e.stufe, e.hell]));
    expect(jeStufe.size).toBeGreaterThanOrEqual(2);
    const folge = ["hakt-1", "hakt-2", "hakt-3", "hakt-4"].filter((s) => jeStufe.has(s)).map((s) => jeStufe.get(s) ?? 0);
    for (let i = 1; i < folge.length; i++) expect((folge[i - 1] ?? 0) - (folge[i] ?? 0)).toBeGreaterThan(20);
    await h.bildschirmfoto(seite, "verlauf-wo-hakt-1280x820");
    expect(befundText(unzulaessig(await axePruefen(seite)))).toBe("");
    await schalter.click();
    expect(await seite.locator(".taste.hakt-4").count()).toBe(0);
    expect(await seite.locator(".wo-hakt-liste").isVisible()).toBe(false);
  });
});

function pdfSeiten(pdf: Buffer): number {
  return (pdf.toString("latin1").match(/\/Type\s*\/Page[^s]/g) ?? []).length;
}

describe("Übungsbericht", () => {
  it.each([
    { width: 1280, height: 820 },
    { width: 900, height: 760 },
  ])("shows the passed lessons with their dates and prints on at most two A4 pages at $width × $height", async (groesse) => {
    const { verlauf, fortschritt } = dreiJahre();
    const seite = await oeffnen({ verlauf, fortschritt, statistik: statistik() }, morgens(2026, 12, 31), groesse);
    expect(await seite.locator(".weg-karte .bild-punkt").count()).toBe(30);
    await seite.locator(".weg-karte").scrollIntoViewIfNeeded();
    await h.bildschirmfoto(seite, `verlauf-weg-voll-${groesse.width}x${groesse.height}`);
    await seite.locator("#knopf-einstellungen").click();
    await seite.locator("#knopf-bericht").click();
    const bericht = seite.locator("#dialog-bericht");
    await bericht.waitFor({ state: "visible" });
    expect(await bericht.locator(".bericht-wer").textContent()).toBe("Lea · 03.01.2024 – 31.12.2026");
    const lektionen = await bericht.locator(".bericht-lektionen tbody tr").evaluateAll((z) =>
      z.map((r) => [...r.children].map((c) => c.textContent)),
    );
    expect(lektionen[0]).toEqual(["Grundstellung", "früher"]);
    expect(lektionen[1]).toEqual(["e und i", "15.02.2024"]);
    expect(lektionen).toHaveLength(12);
    expect(await bericht.locator(".balkenbild .bild-balken").count()).toBe(12);
    expect(await bericht.locator(".bericht-zeichen tbody th").first().textContent()).toBe("ö");
    const name = `verlauf-bericht-${groesse.width}x${groesse.height}`;
    await h.bildschirmfoto(seite, name);
    expect(befundText(unzulaessig(await axePruefen(seite)))).toBe("");

    const pdf = await seite.pdf({ format: "A4", preferCSSPageSize: true });
    mkdirSync(BILDER, { recursive: true });
    writeFileSync(join(BILDER, name + ".pdf"), pdf);
    try {
      execFileSync("pdftoppm", ["-png", "-r", "60", join(BILDER, name + ".pdf"), join(BILDER, name + "-pdf")]);
    } catch {
      // Without poppler the pages are only counted.
    }
    expect(pdfSeiten(pdf)).toBeGreaterThanOrEqual(1);
    expect(pdfSeiten(pdf)).toBeLessThanOrEqual(2);
    // Printing is the page's own: the button calls the browser's print.
    await seite.evaluate(() => {
      (window as unknown as { gedruckt: number }).gedruckt = 0;
      window.print = () => void ((window as unknown as { gedruckt: number }).gedruckt += 1);
    });
    await bericht.locator(".bericht-drucken").click();
    expect(await seite.evaluate(() => (window as unknown as { gedruckt: number }).gedruckt)).toBe(1);
  });
});
