// The practice screen in headless Chromium: lesson series, free typing and the copy test,
// driven by real key events on the page and checked in the child's stored records.
import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { BEREICH_SPRUECHE, FINGER_SPRUECHE, LAUF_SPRUECHE } from "../../companion/index.js";
import { prozentText } from "../../core/index.js";
import { lektionFuer } from "../../lessons/index.js";
import { EIN_KIND, harnessFuerDatei, kindOeffnen, kindSchluessel, speicherLesen } from "./harness.js";

const h = harnessFuerDatei();

/** Opens the page for the one child "Lea" with these records and leaves the start page. */
function oeffnen(records: Record<string, string> = {}, modus?: "frei" | "lektion" | "abschrift"): Promise<Page> {
  return kindOeffnen(h, records, modus);
}

async function gespeichert(seite: Page, name: string): Promise<unknown> {
  // The file backend is not in play here: local storage is written at once.
  const wert = (await speicherLesen(seite)).lokal[kindSchluessel(name)];
  return wert == null ? null : wert.startsWith("{") || wert.startsWith("[") ? JSON.parse(wert) : wert;
}

function stueck(seite: Page): Promise<string> {
  return seite.evaluate(() => [...document.querySelectorAll("#zeilen .z")].map((z) => z.textContent).join(""));
}

/** Types the current piece whole; `bis` stops after that many characters. */
async function stueckTippen(seite: Page, bis?: number): Promise<number> {
  const text = (await stueck(seite)).slice(0, bis);
  await seite.keyboard.type(text);
  return text.length;
}

async function naechstesStueck(seite: Page, vorher: string): Promise<void> {
  await seite.waitForFunction(
    (alt) => [...document.querySelectorAll("#zeilen .z")].map((z) => z.textContent).join("") !== alt && !document.querySelector("#zeilen .getippt"),
    vorher,
  );
}

function laeufe(fortschritt: unknown, id = "grund"): number {
  return (fortschritt as Record<string, { laeufe: number }> | null)?.[id]?.laeufe ?? 0;
}

interface Statistikform {
  zeichen: Record<string, { gesamt: number; fehler: number }>;
}

function gesamt(statistik: unknown): number {
  const jeZeichen = (statistik as Statistikform | null)?.zeichen ?? {};
  return Object.values(jeZeichen).reduce((summe, z) => summe + z.gesamt, 0);
}

async function ergebnis(seite: Page): Promise<{ titel: string; werte: string[]; satz: string; grund: string }> {
  await seite.locator("#dialog-ergebnis").waitFor({ state: "visible" });
  return seite.evaluate(() => ({
    titel: document.getElementById("ergebnis-titel")?.textContent ?? "",
    werte: [...document.querySelectorAll("#ergebnis-werte > div")].map((d) => d.textContent ?? ""),
    satz: document.getElementById("ergebnis-mumpel")?.textContent ?? "",
    grund: document.getElementById("ergebnis-grund")?.textContent ?? "",
  }));
}

const texte = (gruppe: readonly { text: string }[]): string[] => gruppe.map((s) => s.text);

/** Closes the result with Escape once its first second, which ignores keys, is over. */
async function ergebnisZu(seite: Page): Promise<void> {
  await seite.waitForFunction(() => document.activeElement?.closest("#dialog-ergebnis button") != null, undefined, { timeout: 5000 });
  await seite.keyboard.press("Escape");
  await seite.locator("#dialog-ergebnis").waitFor({ state: "hidden" });
}

describe("lesson series", () => {
  it("books three pieces as three runs and one evaluation over all their keystrokes", async () => {
    const seite = await oeffnen({ lektion: "grund" }, "lektion");
    let summe = 0;
    for (let i = 0; i < 3; i++) {
      const text = await stueck(seite);
      expect(await seite.locator("#blatt-fuss").textContent()).toContain(`Text ${i + 1} von 3`);
      summe += await stueckTippen(seite);
      if (i < 2) await naechstesStueck(seite, text);
    }
    const gezeigt = await ergebnis(seite);
    expect(gezeigt.titel).toMatch(/^(Lektion: |Geschafft!)/);
    expect(gezeigt.werte[1]).toBe("100,0 %richtig");
    expect(laeufe(await gespeichert(seite, "fortschritt"))).toBe(3);
    expect(gesamt(await gespeichert(seite, "statistik"))).toBe(summe);
    // The evaluation started a fresh series. A result takes no key in its first second.
    await seite.waitForTimeout(1100);
    await seite.keyboard.press("Escape");
    await seite.locator("#dialog-ergebnis").waitFor({ state: "hidden" });
    expect(await seite.locator("#blatt-fuss").textContent()).toContain("Text 1 von 3");
  });

  it("counts an unfinished piece of 35 keystrokes as one more run on Escape", async () => {
    const seite = await oeffnen({ lektion: "grund" }, "lektion");
    const erstes = await stueck(seite);
    const laenge = await stueckTippen(seite);
    await naechstesStueck(seite, erstes);
    await stueckTippen(seite, 35);
    await seite.keyboard.press("Escape");
    await ergebnis(seite);
    expect(laeufe(await gespeichert(seite, "fortschritt"))).toBe(2);
    expect(gesamt(await gespeichert(seite, "statistik"))).toBe(laenge + 35);
  });

  it("keeps a wrong keystroke taken back in the statistics but not in the series", async () => {
    const seite = await oeffnen({ lektion: "grund" }, "lektion");
    const text = await stueck(seite);
    const falsch = text[0] === "q" ? "p" : "q";
    await seite.keyboard.type(falsch);
    expect(await seite.locator("#zeilen .z").first().getAttribute("class")).toContain("falsch");
    await seite.keyboard.press("Backspace");
    await seite.keyboard.type(text.slice(0, 40));
    await seite.keyboard.press("Escape");
    const gezeigt = await ergebnis(seite);
    expect(gezeigt.werte[2]).toBe("0Fehler");
    const statistik = (await gespeichert(seite, "statistik")) as Statistikform;
    expect(statistik.zeichen[text[0] ?? ""]?.fehler).toBeGreaterThanOrEqual(1);
  });

  it("opens no dialog for Escape on an untouched series and never lowers the speed record", async () => {
    const seite = await oeffnen({ lektion: "grund", "rekord-apm": "99999" }, "lektion");
    await seite.keyboard.press("Escape");
    await seite.waitForTimeout(100);
    expect(await seite.locator("#dialog-ergebnis").isVisible()).toBe(false);
    await stueckTippen(seite, 31);
    await seite.keyboard.press("Escape");
    await ergebnis(seite);
    expect(await gespeichert(seite, "rekord-apm")).toBe("99999");

    const neu = await oeffnen({ lektion: "grund" }, "lektion");
    await stueckTippen(neu, 31);
    await neu.keyboard.press("Escape");
    await ergebnis(neu);
    expect(Number(await gespeichert(neu, "rekord-apm"))).toBeGreaterThan(0);
  });
});

describe("praise that matches the series", () => {
  it("keeps the clean best and the record against a fast series with every third key wrong", async () => {
    const sauber = { besteApm: 250, besteGenauigkeit: 0.99, laeufe: 10, geschafft: true };
    const seite = await oeffnen({ lektion: "grund", fortschritt: JSON.stringify({ grund: sauber }), "rekord-apm": "250" }, "lektion");
    const text = await stueck(seite);
    // Typed at once, so far faster than the best; every third letter is a miss (a miss in
    // place of a space would hold the run before that space).
    const falschAn = (z: string, i: number): boolean => i % 3 === 2 && /\p{L}/u.test(z);
    const stueck60 = [...text.slice(0, 60)];
    const falsch = stueck60.filter(falschAn).length;
    await seite.keyboard.type(stueck60.map((z, i) => (falschAn(z, i) ? (z === "q" ? "p" : "q") : z)).join(""));
    await seite.keyboard.press("Escape");
    const gezeigt = await ergebnis(seite);
    expect(falsch).toBeGreaterThan(12);
    expect(gezeigt.werte[1]).toBe(prozentText((60 - falsch) / 60) + "richtig");
    expect(texte(LAUF_SPRUECHE.vieleFehler)).toContain(gezeigt.satz);
    expect(gezeigt.grund).toBe(`${falsch} Fehler bei 60 Anschlägen`);
    expect(await gespeichert(seite, "fortschritt")).toEqual({ grund: { ...sauber, laeufe: 11 } });
    expect(await gespeichert(seite, "rekord-apm")).toBe("250");
    await ergebnisZu(seite);
    expect(await seite.locator(".lektion-stand small").textContent()).toBe("geschafft, beste 250/min");
  });

  it("names a finger's misses with a misses line beside its miss rate", async () => {
    // The thumb missed 13 of 100 spaces before; the series itself is clean, passes nothing new
    // and sets no record.
    const statistik = JSON.stringify({ zeichen: { " ": { gesamt: 100, fehler: 13 } }, finger: { daumen: { gesamt: 100, fehler: 13 } } });
    const fortschritt = JSON.stringify({ grund: { besteApm: 100, besteGenauigkeit: 1, laeufe: 3, geschafft: true } });
    const seite = await oeffnen({ lektion: "grund", statistik, fortschritt, "rekord-apm": "99999" }, "lektion");
    // Two series: the picker never gives the same line twice, so both lines of the topic show.
    const saetze: string[] = [];
    for (let i = 0; i < 2; i++) {
      await stueckTippen(seite, 40);
      await seite.keyboard.press("Escape");
      const gezeigt = await ergebnis(seite);
      expect(gezeigt.grund).toMatch(/^Daumen: 1[12] % Fehlgriffe$/);
      saetze.push(gezeigt.satz);
      await ergebnisZu(seite);
    }
    expect(saetze.sort()).toEqual(texte(FINGER_SPRUECHE.daumen.fehlgriffe).sort());
  });

  it("shows no best before a series has set one", async () => {
    const seite = await oeffnen({ lektion: "ei" }, "lektion");
    const text = await stueck(seite);
    // A finished piece counts a run, but no series is booked yet.
    await stueckTippen(seite);
    await naechstesStueck(seite, text);
    expect(laeufe(await gespeichert(seite, "fortschritt"), "ei")).toBe(1);
    expect(await seite.locator(".lektion-stand small").textContent()).toBe("Ziel " + lektionFuer("ei").ziel.apm + "/min");
  });

  it("leads a passed lesson on to the next one, and the bubble greets it", async () => {
    const seite = await oeffnen({ lektion: "grund" }, "lektion");
    await stueckTippen(seite, 40);
    await seite.keyboard.press("Escape");
    const gezeigt = await ergebnis(seite);
    expect(gezeigt.titel).toBe("Geschafft!");
    const dialog = seite.locator("#dialog-ergebnis");
    expect(await dialog.locator("menu button:not([hidden])").allTextContents()).toEqual([
      "Noch mal üben",
      "Weiter mit " + lektionFuer("ei").name,
    ]);
    expect(await dialog.locator("button.haupt:not([hidden])").textContent()).toBe("Weiter mit " + lektionFuer("ei").name);
    await h.bildschirmfoto(seite, "ergebnis-weiter");
    // Keys right after the result do not choose; after a second Enter leads on.
    await seite.keyboard.press("Enter");
    expect(await dialog.isVisible()).toBe(true);
    await seite.waitForFunction(() => document.activeElement?.textContent?.startsWith("Weiter mit") === true, undefined, {
      timeout: 3000,
    });
    await seite.keyboard.press("Enter");
    await dialog.waitFor({ state: "hidden" });
    expect(await gespeichert(seite, "lektion")).toBe("ei");
    expect(await seite.locator(".lektion-stand b").textContent()).toContain(lektionFuer("ei").name);
    expect(texte(BEREICH_SPRUECHE.lektion)).toContain(await seite.locator("#mumpel-satz").textContent());
    // The sheet is the new lesson's and takes the next key.
    await seite.keyboard.type((await stueck(seite)).slice(0, 1));
    expect(await seite.locator("#zeilen .getippt").count()).toBe(1);
  });

  it("repeats the lesson with „Noch mal üben“", async () => {
    const seite = await oeffnen({ lektion: "grund" }, "lektion");
    await stueckTippen(seite, 40);
    await seite.keyboard.press("Escape");
    await ergebnis(seite);
    await seite.locator("#dialog-ergebnis").getByRole("button", { name: "Noch mal üben" }).click();
    await seite.locator("#dialog-ergebnis").waitFor({ state: "hidden" });
    expect(await gespeichert(seite, "lektion")).toBe("grund");
    expect(await seite.locator("#blatt-fuss").textContent()).toContain("Text 1 von 3");
  });
});

describe("decisions around a finished piece", () => {
  it("ignores a backspace during the pause after a piece, and a mode switch cancels the pending step", async () => {
    const seite = await oeffnen({ lektion: "grund" }, "lektion");
    const text = await stueck(seite);
    await seite.keyboard.type(text);
    await seite.keyboard.press("Backspace");
    // The finished piece stays finished: its last character is still typed.
    expect(await seite.locator("#zeilen .z").last().getAttribute("class")).toContain("getippt");
    await naechstesStueck(seite, text);

    const zweites = await stueck(seite);
    await seite.keyboard.type(zweites);
    await seite.locator('.rubrik[data-modus="frei"]').click();
    await seite.waitForTimeout(500);
    expect(await seite.locator("#blatt").getAttribute("class")).toContain("frei");
    expect(await seite.locator("#zeilen .hinweis").textContent()).toBe("Schreib etwas …");
  });

  it("keeps keystrokes booked since the last saving point when the page goes away", async () => {
    const seite = await oeffnen({ lektion: "grund" }, "lektion");
    await stueckTippen(seite, 12);
    await seite.reload();
    await seite.locator("#startseite").waitFor({ state: "visible" });
    expect(gesamt(await gespeichert(seite, "statistik"))).toBe(12);
  });

  it("brings a stored own copy text back at start", async () => {
    const eigene = JSON.stringify([{ id: "eigen-1", titel: "Mein <b>Text</b>", text: "Ein kurzer eigener Text." }]);
    const seite = await oeffnen({ eigenetexte: eigene, abschrifttext: "eigen-1" }, "abschrift");
    expect(await seite.locator(".lektion-stand b").textContent()).toBe("Mein <b>Text</b>");
    expect(await seite.locator(".lektion-stand small").textContent()).toMatch(/^Vorlage 31 von 31 · 24 Zeichen · dein Text$/);
  });
});

describe("growth", () => {
  it("shows a reached stage as waiting until the monster is tapped, then collects and stores it", async () => {
    const fortschritt = JSON.stringify({ grund: { besteApm: 80, besteGenauigkeit: 0.95, laeufe: 10, geschafft: false } });
    const seite = await oeffnen({ fortschritt }, "lektion");
    const knopf = seite.locator("#mumpel-knopf");
    expect(await knopf.getAttribute("class")).toContain("wartet");
    expect(await knopf.getAttribute("aria-label")).toBe("Mumpel hat sich verwandelt — antippen");
    expect(await seite.locator("#mumpel-bild").getAttribute("src")).toBe("/mumpel/stufe-0.webp");
    // The waiting monster moves all the time, so the click does not wait for it to stand still.
    await knopf.click({ force: true });
    expect(await knopf.getAttribute("class")).not.toContain("wartet");
    expect(await knopf.getAttribute("aria-label")).toBe("Mumpel");
    expect(await seite.locator("#mumpel-bild").getAttribute("src")).toBe("/mumpel/stufe-1.webp");
    expect(await seite.locator("#mumpel-grund").textContent()).toBe("Stufe 1 von 5");
    expect(await gespeichert(seite, "wachstum")).toEqual({ abgeholt: 1 });
    // A second tap, once the stage's scene is over, with nothing waiting changes nothing.
    await seite.keyboard.press("Escape");
    await seite.locator(".stufenszene").waitFor({ state: "hidden" });
    await knopf.click();
    expect(await seite.locator("#mumpel-grund").textContent()).toBe("Stufe 1 von 5");
  });
});

describe("keyboard toggle", () => {
  it("hides the keyboard for the current mode only and stores that mode's setting", async () => {
    const seite = await oeffnen({}, "frei");
    const schalter = seite.locator(".tastatur-schalter");
    expect(await schalter.textContent()).toBe("Tastatur ausblenden");
    await schalter.click();
    expect(await schalter.getAttribute("aria-pressed")).toBe("false");
    expect(await seite.locator(".tastatur-feld").getAttribute("class")).toContain("verborgen");
    expect(await seite.evaluate(() => document.body.classList.contains("ohne-tastatur"))).toBe(true);
    await seite.locator('.rubrik[data-modus="lektion"]').click();
    expect(await schalter.textContent()).toBe("Tastatur ausblenden");
    expect(await seite.locator(".tastatur-feld").getAttribute("class")).not.toContain("verborgen");
    const einstellungen = (await gespeichert(seite, "einstellungen")) as { tastatur: Record<string, boolean> };
    expect(einstellungen.tastatur).toEqual({ frei: false, lektion: true, abschrift: false });
  });
});

describe("free typing", () => {
  it("feeds the tempo statistics only and evaluates on Escape", async () => {
    const seite = await oeffnen({}, "frei");
    await seite.keyboard.type("hallo mumpel, ich tippe hier einfach etwas");
    await seite.keyboard.press("Backspace");
    expect(await seite.locator("#wert-3").textContent()).toBe("1");
    await seite.keyboard.press("Escape");
    const gezeigt = await ergebnis(seite);
    expect(gezeigt.titel).toBe("Freies Üben");
    expect(gezeigt.werte.slice(1, 3)).toEqual(["42Anschläge", "1Rücktasten"]);
    expect(await gespeichert(seite, "tempo")).not.toBeNull();
    expect(gesamt(await gespeichert(seite, "statistik"))).toBe(0);
    expect(await gespeichert(seite, "fortschritt")).toBeNull();
  });
});

describe("copy test", () => {
  const EINE_MINUTE = JSON.stringify({ abschrift: { dauerMinuten: 1 } });

  it("tells the configured duration in the choice of copy texts", async () => {
    for (const [dauer, worte] of [
      [1, "in einer Minute"],
      [15, "in 15 Minuten"],
    ] as const) {
      const seite = await oeffnen({ einstellungen: JSON.stringify({ abschrift: { dauerMinuten: dauer } }) }, "abschrift");
      await seite.locator("#saetze button", { hasText: "Alle Vorlagen …" }).click();
      expect(await seite.locator("#wahl-hinweis").textContent()).toBe(
        "Kurze Vorlagen werden " + worte + " mehrfach durchlaufen — die Zeichenzahl steht dabei.",
      );
    }
  });

  it("ignores keys before its start, ends by itself when the time is up and prepares a new copy", async () => {
    const lokal: Record<string, string> = { ...EIN_KIND, [kindSchluessel("einstellungen")]: EINE_MINUTE };
    const seite = await h.oeffnen({ lokal });
    await seite.clock.install();
    await seite.reload();
    await seite.locator("#startseite").waitFor({ state: "visible" });
    await seite.locator('.rubrik[data-modus="abschrift"]').click();
    expect(await seite.locator("#knopf-fertig").textContent()).toBe("Abschrift starten");
    expect(await seite.locator("#name-4").textContent()).toBe("Dauer");
    await seite.keyboard.type("abc");
    expect(await seite.locator("#wert-1").textContent()).toBe("0");

    expect(await seite.locator("#knopf-fertig").getAttribute("class")).toContain("haupt");
    await seite.locator("#knopf-fertig").click();
    expect(await seite.locator("#knopf-fertig").textContent()).toBe("Abbrechen");
    // Aborting is the quiet button; the primary look is for starting.
    expect(await seite.locator("#knopf-fertig").getAttribute("class")).not.toContain("haupt");
    await seite.keyboard.type((await stueck(seite)).slice(0, 20));
    expect(await seite.locator("#wert-1").textContent()).not.toBe("0");
    await seite.clock.runFor(61_000);
    const gezeigt = await ergebnis(seite);
    expect(gezeigt.titel).toBe("Abschrift fertig");
    expect(gezeigt.satz).toContain("zu wenig");
    expect(await seite.locator("#knopf-fertig").textContent()).toBe("Abschrift starten");
    expect(await seite.locator("#knopf-fertig").getAttribute("class")).toContain("haupt");
    expect(await seite.locator("#zeilen .getippt").count()).toBe(0);
    expect(gesamt(await gespeichert(seite, "statistik"))).toBe(20);
  });

  it("keeps the result open against keys typed in its first second", async () => {
    const lokal: Record<string, string> = { ...EIN_KIND, [kindSchluessel("einstellungen")]: EINE_MINUTE };
    const seite = await h.oeffnen({ lokal });
    await seite.clock.install();
    await seite.reload();
    await seite.locator("#startseite").waitFor({ state: "visible" });
    await seite.locator('.rubrik[data-modus="abschrift"]').click();
    await seite.locator("#knopf-fertig").click();
    await seite.clock.runFor(60_500);
    await seite.locator("#dialog-ergebnis").waitFor({ state: "visible" });
    // A child still typing: space and Enter right after the copy ran out.
    await seite.keyboard.press(" ");
    await seite.keyboard.press("Enter");
    expect(await seite.locator("#dialog-ergebnis").isVisible()).toBe(true);
    await seite.clock.runFor(1_100);
    await seite.keyboard.press("Enter");
    await seite.locator("#dialog-ergebnis").waitFor({ state: "hidden" });
  });

  it("draws at most 3001 characters of a ten-minute copy while typing through its windows", async () => {
    const seite = await oeffnen({}, "abschrift");
    await seite.locator("#knopf-fertig").click();
    const text = await seite.evaluate(() => {
      // The whole lengthened text is longer than what is drawn; read it from the drawn windows as they come.
      return [...document.querySelectorAll("#zeilen .z")].map((z) => z.textContent).join("");
    });
    expect(text.length).toBeLessThanOrEqual(3001);
    let hoechstens = 0;
    for (let getippt = 0; getippt < 4000; ) {
      const sichtbar = await seite.evaluate(() => {
        const zeichen = [...document.querySelectorAll("#zeilen .z")];
        const dran = zeichen.findIndex((z) => z.classList.contains("dran"));
        return { anzahl: zeichen.length, rest: zeichen.slice(dran).map((z) => z.textContent).join("").slice(0, 500) };
      });
      hoechstens = Math.max(hoechstens, sichtbar.anzahl);
      await seite.keyboard.insertText(sichtbar.rest);
      getippt += sichtbar.rest.length;
    }
    expect(hoechstens).toBeLessThanOrEqual(3001);
    expect(await seite.locator("#wert-2").textContent()).toBe("0");
  }, 120_000);
});
