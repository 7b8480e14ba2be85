// Mumpel's big moments in headless Chromium: his pose in the result dialog, the scene of a
// collected stage, the waiting stage on the start page, the still forms for reduced motion,
// and an emoji in an own text.
import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { EIN_KIND, harnessFuerDatei, kindSchluessel, speicherLesen } from "./harness.js";

const h = harnessFuerDatei();

/** Ten runs of the first lesson: stage 1 is reached and waits. */
const WARTET = { fortschritt: JSON.stringify({ grund: { besteApm: 80, besteGenauigkeit: 0.95, laeufe: 10, geschafft: false } }) };

/** Opens the page for "Lea" with these records, with reduced motion when asked, on the start page or in a mode. */
async function oeffnen(
  records: Record<string, string> = {},
  modus?: "frei" | "lektion" | "abschrift",
  ruhig = false,
): Promise<Page> {
  const lokal: Record<string, string> = { ...EIN_KIND };
  for (const [name, wert] of Object.entries(records)) lokal[kindSchluessel(name)] = wert;
  const seite = await h.oeffnen({ lokal });
  if (ruhig) await seite.emulateMedia({ reducedMotion: "reduce" });
  await seite.locator("#startseite").waitFor({ state: "visible" });
  if (modus != null) await seite.locator(`.rubrik[data-modus="${modus}"]`).click();
  return seite;
}

function stueck(seite: Page): Promise<string> {
  return seite.evaluate(() => [...document.querySelectorAll("#zeilen .z")].map((z) => z.textContent).join(""));
}

async function gespeichert(seite: Page, name: string): Promise<unknown> {
  const wert = (await speicherLesen(seite)).lokal[kindSchluessel(name)];
  return wert == null ? null : JSON.parse(wert);
}

async function ergebnisBild(seite: Page): Promise<string | null> {
  await seite.locator("#dialog-ergebnis").waitFor({ state: "visible" });
  return seite.locator("#ergebnis-bild").getAttribute("src");
}

/** Types the lesson piece, with a wrong letter in place of every `falschAlle`-th character. */
async function stueckTippen(seite: Page, falschAlle = 0): Promise<void> {
  const text = await stueck(seite);
  const getippt = [...text].map((z, i) => (falschAlle > 0 && i % falschAlle === 0 ? (z === "x" ? "y" : "x") : z)).join("");
  await seite.keyboard.type(getippt);
}

describe("Mumpel in the result dialog", () => {
  it.each([
    ["a passed lesson cheers", 0, "jubel"],
    ["a clean run gives a thumbs up", 0, "daumen"],
    ["a run with many errors waves the child on", 3, "mut"],
  ])("%s", async (fall, falschAlle, pose) => {
    // With the lesson passed before, a clean run is a good run, not a first pass.
    const records: Record<string, string> = { lektion: "grund" };
    if (!fall.includes("passed")) {
      records["fortschritt"] = JSON.stringify({ grund: { besteApm: 500, besteGenauigkeit: 1, laeufe: 3, geschafft: true } });
      records["rekord-apm"] = "100000";
    }
    const seite = await oeffnen(records, "lektion");
    await stueckTippen(seite, falschAlle);
    await seite.keyboard.press("Escape");
    expect(await ergebnisBild(seite)).toBe(`/mumpel/${pose}-0.webp`);
    if (pose === "jubel") expect(await seite.locator("#ergebnis-titel").textContent()).toBe("Geschafft!");
    // About 160 px high in the program's window.
    const hoehe = await seite.locator("#ergebnis-bild").evaluate((b) => b.getBoundingClientRect().height);
    expect(hoehe).toBeGreaterThanOrEqual(150);
    expect(hoehe).toBeLessThanOrEqual(170);
  });

  it("shows the child's stage: a graded copy cheers, an aborted one waves on", async () => {
    // A one-minute copy that passes with 20 keystrokes.
    const seite = await oeffnen(
      {
        wachstum: JSON.stringify({ abgeholt: 3 }),
        fortschritt: JSON.stringify({ grund: { besteApm: 1, besteGenauigkeit: 1, laeufe: 50, geschafft: true } }),
        einstellungen: JSON.stringify({ abschrift: { dauerMinuten: 1, mindestAnschlaege: 20 } }),
      },
      "abschrift",
    );
    await seite.locator("#knopf-fertig").click();
    await seite.keyboard.type("Wenn");
    await seite.locator("#knopf-fertig").click();
    expect(await ergebnisBild(seite)).toBe("/mumpel/mut-3.webp");
    // No key closes a result in its first second; the button does.
    await seite.locator('#dialog-ergebnis button[value="weiter"]').click();
    await seite.locator("#dialog-ergebnis").waitFor({ state: "hidden" });
    // A copy that runs out its time with few errors is graded.
    await seite.clock.install();
    await seite.locator("#knopf-fertig").click();
    await seite.keyboard.type((await stueck(seite)).slice(0, 40));
    await seite.clock.fastForward(61 * 1000);
    expect(await ergebnisBild(seite)).toBe("/mumpel/jubel-3.webp");
  });
});

describe("the scene of a new stage", () => {
  it("runs when the stage is collected, ends on a key that types nothing, and the next key types", async () => {
    const seite = await oeffnen(WARTET, "lektion");
    const text = await stueck(seite);
    await seite.locator("#mumpel-knopf").click({ force: true });
    const szene = seite.locator(".stufenszene");
    await szene.waitFor({ state: "visible" });
    expect(await szene.locator(".szene-zeile").textContent()).toBe("Jetzt hat Mumpel Punkte!");
    expect(await szene.locator(".szene-grund").textContent()).toBe("Stufe 1 von 5");
    expect(await szene.locator(".szene-neu").getAttribute("src")).toBe("/mumpel/stufe-1.webp");
    expect(await gespeichert(seite, "wachstum")).toEqual({ abgeholt: 1 });
    // Growing, with the practice screen dimmed behind it.
    const laeuft = await seite.evaluate(() => document.getAnimations().map((a) => (a as CSSAnimation).animationName).filter((n) => n?.startsWith("szene")).sort());
    expect(laeuft).toEqual(["szene-alt", "szene-glanz", "szene-neu"]);

    await seite.keyboard.press("x");
    await szene.waitFor({ state: "hidden" });
    expect(await seite.locator("#zeilen .getippt, #zeilen .falsch").count()).toBe(0);
    await seite.keyboard.type(text.slice(0, 2));
    expect(await seite.locator("#zeilen .getippt").count()).toBe(2);
    expect(await seite.evaluate(() => document.activeElement?.id)).toBe("eingabe");
  });

  it("ends on a click too, and by itself after growing and standing", async () => {
    const seite = await oeffnen({ ...WARTET, wachstum: JSON.stringify({ abgeholt: 0 }), fortschritt: JSON.stringify({ grund: { besteApm: 80, besteGenauigkeit: 0.95, laeufe: 25, geschafft: false } }) }, "lektion");
    const szene = seite.locator(".stufenszene");
    await seite.locator("#mumpel-knopf").click({ force: true });
    await szene.waitFor({ state: "visible" });
    await szene.click({ force: true });
    await szene.waitFor({ state: "hidden" });
    // The next stage waits already: collected, its scene ends without a key.
    await seite.clock.install();
    await seite.locator("#mumpel-knopf").click({ force: true });
    expect(await szene.locator(".szene-zeile").textContent()).toBe("Jetzt hat Mumpel einen Schwanz!");
    await seite.clock.fastForward(5200);
    await szene.waitFor({ state: "hidden" });
  });

  it("with reduced motion is a still cross-fade, and the waiting corner a steady ring", async () => {
    const seite = await oeffnen(WARTET, "lektion", true);
    const knopf = seite.locator("#mumpel-knopf");
    expect(await knopf.evaluate((k) => getComputedStyle(k).boxShadow)).toMatch(/0px 0px 0px 4px/);
    await knopf.click();
    await seite.locator(".stufenszene").waitFor({ state: "visible" });
    const bewegt = await seite.evaluate(() =>
      document.getAnimations().map((a) => (a as CSSAnimation).animationName).filter((n) => n != null && n !== "").sort(),
    );
    expect(bewegt).toEqual(["szene-alt-still", "szene-neu-still"]);
    const umformt = await seite.locator(".szene-neu").evaluate((b) => getComputedStyle(b).transform);
    expect(umformt).toBe("none");
  });
});

describe("a waiting stage", () => {
  it("the start page says so, and its button opens the lessons and collects the stage", async () => {
    const seite = await oeffnen(WARTET);
    expect(await seite.locator(".start-wartet-satz").textContent()).toBe("Mumpel wartet auf dich — er ist bereit zu wachsen!");
    // The growth bar stands full, in gold, until the stage is collected.
    expect(await seite.locator("#wachstum").getAttribute("class")).toContain("wartet");
    expect(await seite.locator("#wachstum-fuellung").evaluate((f) => f.style.width)).toBe("100%");
    await seite.locator(".start-abholen").click();
    await seite.locator(".stufenszene").waitFor({ state: "visible" });
    expect(await seite.locator("#startseite").isHidden()).toBe(true);
    expect(await seite.locator('.rubrik[data-modus="lektion"]').getAttribute("class")).toContain("an");
    expect(await gespeichert(seite, "wachstum")).toEqual({ abgeholt: 1 });
    expect(await seite.locator("#wachstum").getAttribute("class")).not.toContain("wartet");
    expect(await seite.locator("#wachstum-fuellung").evaluate((f) => f.style.width)).toBe("0%");
    // Nothing waits any more: back on the start page, the line and its button are gone.
    await seite.keyboard.press("Escape");
    await seite.locator("#knopf-start").click();
    expect(await seite.locator(".start-wartet").count()).toBe(0);
  });
});

describe("Mumpel while the child types", () => {
  it("hops at the tenth right keystroke in a row, blinks on a miss, and not twice within a second", async () => {
    const seite = await oeffnen({}, "lektion");
    await seite.clock.install();
    const text = await stueck(seite);
    const klassen = () => seite.evaluate(() => [document.getElementById("mumpel-knopf")?.className, document.querySelector(".mumpel-lid")?.className]);
    await seite.keyboard.type(text.slice(0, 9));
    expect((await klassen())[0]).not.toContain("hopst");
    await seite.keyboard.type(text.slice(9, 10));
    expect((await klassen())[0]).toContain("hopst");
    // The hop moves the picture; when it has played, the button is ready for the next one.
    await seite.waitForFunction(() => !document.getElementById("mumpel-knopf")?.classList.contains("hopst"), null, { timeout: 3000 });
    // A miss right after the hop: too soon for a blink.
    await seite.keyboard.type("#");
    expect((await klassen())[1]).not.toContain("blinzelt");
    await seite.clock.fastForward(1100);
    await seite.keyboard.type("#");
    expect((await klassen())[1]).toContain("blinzelt");
  });
});

describe("an own text with an emoji", () => {
  it("shows the emoji as one boxed place that counts as one keystroke", async () => {
    const seite = await oeffnen({}, "abschrift");
    await seite.locator("#saetze button", { hasText: /^Alle Vorlagen …$/ }).click();
    await seite.locator("#wahl-gitter button", { hasText: "+ Eigener Text" }).click();
    await seite.locator("#eigener-text").fill("Hallo 👨‍👩‍👧 du");
    expect(await seite.locator("#eigener-warnung").textContent()).toBe("Diese Zeichen bleiben untippbar und würden als Fehler zählen: 👨‍👩‍👧");
    await seite.locator("#eigener-nehmen").click();
    const zeichen = await seite.evaluate(() =>
      [...document.querySelectorAll("#zeilen .z")].slice(0, 11).map((z) => (z.classList.contains("platzhalter") ? "□" : z.textContent)).join(""),
    );
    expect(zeichen).toBe("Hallo □ du\n");
    await seite.locator("#knopf-fertig").click();
    await seite.keyboard.type("Hallo x d");
    expect(await seite.locator("#zeilen .falsch").count()).toBe(1);
    expect(await seite.locator("#zeilen .z.platzhalter.falsch").count()).toBe(1);
    expect(await seite.locator("#zeilen .getippt").count()).toBe(8);
  });
});

describe("text a child reads", () => {
  it.each([
    { width: 1280, height: 820 },
    { width: 900, height: 760 },
  ])("is large enough and no special key cuts its name at $width × $height", async (groesse) => {
    const lokal: Record<string, string> = { ...EIN_KIND };
    const seite = await h.oeffnen({ lokal, groesse });
    await seite.locator("#startseite").waitFor({ state: "visible" });
    const station = await seite.locator(".start-name").first().evaluate((e) => parseFloat(getComputedStyle(e).fontSize));
    expect(station).toBeGreaterThanOrEqual(13);
    await seite.locator('.rubrik[data-modus="lektion"]').click();
    const groessen = await seite.evaluate(() => {
      const px = (sel: string) => parseFloat(getComputedStyle(document.querySelector(sel) as Element).fontSize);
      return { blase: px("#mumpel-satz"), grund: px("#mumpel-grund"), wachstum: px("#wachstum-text"), zeile: px(".lektion-stand small"), finger: px(".finger .kurz"), sonder: px(".taste.sonder") };
    });
    expect(groessen.blase).toBeGreaterThanOrEqual(17);
    for (const [was, wert] of Object.entries(groessen)) expect(wert, was).toBeGreaterThanOrEqual(was === "sonder" ? 12 : 13);
    const abgeschnitten = await seite.evaluate(() =>
      [...document.querySelectorAll<HTMLElement>(".taste.sonder")].filter((t) => t.scrollWidth > t.clientWidth + 1 || t.scrollHeight > t.clientHeight + 1).map((t) => t.textContent),
    );
    expect(abgeschnitten).toEqual([]);
    // The finger names: spelled out where the keyboard is hidden and the bar takes the width, the full name read out.
    await seite.locator(".tastatur-schalter").click();
    const finger = await seite.locator("#finger-leiste .finger-kleinL").evaluate((f) => ({
      gezeigt: [...f.querySelectorAll<HTMLElement>(".kurz, .lang")].filter((s) => s.offsetWidth > 0).map((s) => s.textContent),
      vorgelesen: f.querySelector(".finger-name")?.textContent,
    }));
    expect(finger).toEqual({ gezeigt: [groesse.width >= 1280 ? "kl. Finger" : "kl"], vorgelesen: "kleiner Finger links" });
  });
});
