// The settings dialog on the real page in headless Chromium, outside the host: one child whose
// settings live in local storage.
import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { spruchZurStufe } from "../../companion/index.js";
import { LEKTIONEN } from "../../lessons/index.js";
import { vorgaben } from "../../settings/index.js";
import { harnessFuerDatei, speicherLesen } from "./harness.js";
import { NachgebildeterDienst } from "./host-nachbildung.js";

const h = harnessFuerDatei();

const LISTE = "klackerlo:kinder:v1";
const KIND = "aaaaaaaaaa";
const EINSTELLUNGEN = `klackerlo:kind:${KIND}:einstellungen:v1`;

/** The stored form of a settings record, as far as these tests read it. */
interface Gespeichert {
  darstellung: { schrift: string; groesse: number };
  stimme: { an: boolean; lautstaerke: number };
  abschrift: {
    dauerMinuten: number;
    mindestAnschlaege: number;
    skala: Array<{ bis: number; note: number; name: string }>;
  };
  lektionsziele: Record<string, { apm: number; genauigkeit: number }>;
}

// The defaults in their stored form, with a few fields changed by the test.
function gespeichertAus(aendern: (e: Gespeichert) => void = () => undefined): string {
  const e = JSON.parse(JSON.stringify(vorgaben())) as Gespeichert;
  aendern(e);
  return JSON.stringify(e);
}

// Opens the page for the one child, with the given stored settings, and opens the dialog.
async function dialogOeffnen(einstellungen?: string): Promise<Page> {
  const lokal: Record<string, string> = { [LISTE]: JSON.stringify({ kinder: [{ id: KIND, name: "Lea" }] }) };
  if (einstellungen !== undefined) lokal[EINSTELLUNGEN] = einstellungen;
  const seite = await h.oeffnen({ lokal });
  // The controller shows the start page or, for a stored area, the practice screen.
  await seite.locator("#startseite:not([hidden]), main.buehne:not([hidden])").first().waitFor({ state: "visible" });
  await zahnrad(seite);
  return seite;
}

async function zahnrad(seite: Page): Promise<void> {
  await seite.locator("#knopf-einstellungen").click();
  await seite.locator("#dialog-einstellungen").waitFor({ state: "visible" });
}

async function gespeichert(seite: Page): Promise<string | undefined> {
  return (await speicherLesen(seite)).lokal[EINSTELLUNGEN];
}

async function gelesen(seite: Page): Promise<Gespeichert> {
  return JSON.parse((await gespeichert(seite)) ?? "null") as Gespeichert;
}

// Opens the collapsed group that holds the element, as a click on its summary would.
async function gruppeOeffnen(seite: Page, id: string): Promise<void> {
  await seite.locator("#" + id).evaluate((e) => e.closest("details")?.setAttribute("open", ""));
}

async function schliessenMit(seite: Page, knopf: "Übernehmen" | "Abbrechen" | "Alles zurücksetzen"): Promise<void> {
  await seite.locator("#dialog-einstellungen").getByRole("button", { name: knopf, exact: true }).click();
  await seite.locator("#dialog-einstellungen").waitFor({ state: "hidden" });
}

describe("grade scale", () => {
  it("leaves the stored scale alone when a preset is cancelled, and stores it sorted when applied", async () => {
    const vorher = gespeichertAus((e) => (e.abschrift.dauerMinuten = 15));
    const seite = await dialogOeffnen(vorher);
    await gruppeOeffnen(seite, "e-skala");
    expect(await seite.locator("#e-skala .skala-zeile").count()).toBe(4);

    await seite.locator("#e-skala-realschule").click();
    expect(await seite.locator("#e-skala .skala-zeile").count()).toBe(5);
    await schliessenMit(seite, "Abbrechen");
    expect(await gespeichert(seite)).toBe(vorher);

    // Opening again shows the stored scale, not the preset that was dropped.
    await zahnrad(seite);
    expect(await seite.locator("#e-skala .skala-zeile").count()).toBe(4);
    await seite.locator("#e-skala-realschule").click();
    // The first row is moved past the others: it has to be stored in its sorted place.
    await seite.getByRole("spinbutton", { name: "bis Fehlerprozent" }).first().fill("0.45");
    await seite.getByRole("textbox", { name: "Name der Note" }).first().fill("fast gut");
    await schliessenMit(seite, "Übernehmen");
    const { abschrift } = await gelesen(seite);
    expect(abschrift.skala).toEqual([
      { bis: 0.2, note: 2, name: "gut" },
      { bis: 0.3, note: 3, name: "befriedigend" },
      { bis: 0.4, note: 4, name: "ausreichend" },
      { bis: 0.45, note: 1, name: "fast gut" },
      { bis: 0.5, note: 5, name: "mangelhaft" },
    ]);
    expect(abschrift.dauerMinuten).toBe(15);
  });

  it("drops a row whose limit is cleared", async () => {
    const seite = await dialogOeffnen();
    await gruppeOeffnen(seite, "e-skala");
    await seite.getByRole("spinbutton", { name: "bis Fehlerprozent" }).nth(1).fill("");
    await schliessenMit(seite, "Übernehmen");
    expect((await gelesen(seite)).abschrift.skala.map((s) => s.bis)).toEqual([0.08, 0.33, 0.5]);
  });

  it("refuses a scale without rows like an invalid field, and loads a stored one as the default", async () => {
    // Stored rows whose limits are all strings leave nothing to grade with.
    const kaputt = gespeichertAus((e) => {
      e.abschrift.skala = [{ bis: "0.1", note: 1, name: "a" } as unknown as { bis: number; note: number; name: string }];
    });
    const seite = await dialogOeffnen(kaputt);
    await gruppeOeffnen(seite, "e-skala");
    const grenzen = seite.getByRole("spinbutton", { name: "bis Fehlerprozent" });
    expect(await grenzen.evaluateAll((felder) => felder.map((f) => (f as HTMLInputElement).value))).toEqual([
      "0.08",
      "0.19",
      "0.33",
      "0.5",
    ]);

    for (let i = 0; i < 4; i++) await grenzen.nth(i).fill("");
    const dialog = seite.locator("#dialog-einstellungen");
    await dialog.getByRole("button", { name: "Übernehmen", exact: true }).click();
    expect(await dialog.isVisible()).toBe(true);
    expect(await gespeichert(seite)).toBe(kaputt);
    expect(await grenzen.first().evaluate((f: HTMLInputElement) => f.validationMessage)).toBe(
      "Die Notenskala braucht mindestens eine Stufe mit Grenze und Note.",
    );

    // One limit back is a scale again.
    await grenzen.nth(2).fill("0.4");
    await schliessenMit(seite, "Übernehmen");
    expect((await gelesen(seite)).abschrift.skala).toEqual([{ bis: 0.4, note: 3, name: "befriedigend" }]);
  });
});

describe("number fields", () => {
  it("keeps the duration when its field is cleared", async () => {
    const seite = await dialogOeffnen(gespeichertAus((e) => (e.abschrift.dauerMinuten = 25)));
    await gruppeOeffnen(seite, "e-dauer");
    await seite.locator("#e-dauer").fill("");
    await schliessenMit(seite, "Übernehmen");
    expect((await gelesen(seite)).abschrift.dauerMinuten).toBe(25);
  });

  // A value off the field's step grid blocks applying; the field's group opens so the browser
  // can point it out, and a value on the grid then goes through.
  it.each([
    {
      feld: "#e-mindest",
      falsch: "605",
      richtig: "610",
      soll: 610,
      wert: (e: Gespeichert) => e.abschrift.mindestAnschlaege,
    },
    {
      feld: "#e-skala input",
      falsch: "0.085",
      richtig: "0.09",
      soll: 0.09,
      wert: (e: Gespeichert) => e.abschrift.skala[0]?.bis,
    },
  ])("refuses $falsch in $feld and takes $richtig", async ({ feld, falsch, richtig, wert, soll }) => {
    const seite = await dialogOeffnen();
    const dialog = seite.locator("#dialog-einstellungen");
    const eingabe = seite.locator(feld).first();
    // Typed while its group is still closed, so the group has to open by itself.
    await eingabe.evaluate((f: HTMLInputElement, v) => {
      f.value = v;
      f.dispatchEvent(new Event("input", { bubbles: true }));
    }, falsch);
    await dialog.getByRole("button", { name: "Übernehmen", exact: true }).click();
    expect(await dialog.isVisible()).toBe(true);
    expect(await eingabe.evaluate((f: HTMLInputElement) => f.validity.stepMismatch)).toBe(true);
    expect(await eingabe.evaluate((f) => f.closest("details")?.open)).toBe(true);
    expect(await eingabe.evaluate((f) => document.activeElement === f)).toBe(true);
    expect(await gespeichert(seite)).toBeUndefined();

    await eingabe.fill(richtig);
    await schliessenMit(seite, "Übernehmen");
    expect(wert(await gelesen(seite))).toBe(soll);
  });

  it("shows a stored size of 0.6 at the slider's minimum and stores 0.7", async () => {
    const seite = await dialogOeffnen(gespeichertAus((e) => (e.darstellung.groesse = 0.6)));
    expect(await seite.locator("#e-groesse").inputValue()).toBe("0.7");
    expect(await seite.locator("#e-groesse-wert").textContent()).toBe("70 %");
    expect(await seite.locator("#e-probe").evaluate((p) => p.style.fontSize)).toBe("14px");
    await schliessenMit(seite, "Übernehmen");
    expect((await gelesen(seite)).darstellung.groesse).toBe(0.7);
  });

  it("stores edited lesson goals and keeps the others at their catalog goals", async () => {
    const seite = await dialogOeffnen();
    await gruppeOeffnen(seite, "e-ziele");
    expect(await seite.locator("#e-ziele .ziel-zeile").count()).toBe(LEKTIONEN.length);
    const erste = LEKTIONEN[0]?.name ?? "";
    await seite.getByRole("spinbutton", { name: "Tempo " + erste, exact: true }).fill("60");
    await seite.getByRole("spinbutton", { name: "richtig " + erste, exact: true }).fill("90");
    await schliessenMit(seite, "Übernehmen");
    const ziele = (await gelesen(seite)).lektionsziele;
    const erwartet = Object.fromEntries(LEKTIONEN.map((l) => [l.id, { ...l.ziel }]));
    expect(ziele).toEqual({ ...erwartet, [LEKTIONEN[0]?.id ?? ""]: { apm: 60, genauigkeit: 0.9 } });
  });
});

describe("closing", () => {
  it("stores every default with „Alles zurücksetzen“, even over an invalid field", async () => {
    const seite = await dialogOeffnen(
      gespeichertAus((e) => {
        e.darstellung = { schrift: "lexend", groesse: 1.5 };
        e.stimme = { an: false, lautstaerke: 0.3 };
        e.abschrift.dauerMinuten = 30;
        e.abschrift.skala = [{ bis: 1, note: 1, name: "x" }];
        e.lektionsziele.grund = { apm: 60, genauigkeit: 0.9 };
      }),
    );
    await gruppeOeffnen(seite, "e-mindest");
    await seite.locator("#e-mindest").fill("605");
    await schliessenMit(seite, "Alles zurücksetzen");
    expect(JSON.parse((await gespeichert(seite)) ?? "null")).toEqual(JSON.parse(gespeichertAus()));
  });

  it.each(["Escape", "Abbrechen"])("discards every edit on %s", async (weg) => {
    const vorher = gespeichertAus((e) => (e.abschrift.dauerMinuten = 12));
    const seite = await dialogOeffnen(vorher);
    await gruppeOeffnen(seite, "e-dauer");
    await seite.locator("#e-dauer").fill("40");
    await seite.locator("#e-stimme").uncheck();
    if (weg === "Escape") {
      await seite.keyboard.press("Escape");
      await seite.locator("#dialog-einstellungen").waitFor({ state: "hidden" });
    } else {
      await schliessenMit(seite, "Abbrechen");
    }
    expect(await gespeichert(seite)).toBe(vorher);
    await zahnrad(seite);
    expect(await seite.locator("#e-dauer").inputValue()).toBe("12");
    expect(await seite.locator("#e-stimme").isChecked()).toBe(true);
  });

  it("applies on Enter in a field instead of resetting", async () => {
    const seite = await dialogOeffnen(gespeichertAus((e) => (e.darstellung.schrift = "andika")));
    await gruppeOeffnen(seite, "e-dauer");
    await seite.locator("#e-dauer").fill("30");
    await seite.locator("#e-dauer").press("Enter");
    await seite.locator("#dialog-einstellungen").waitFor({ state: "hidden" });
    const e = await gelesen(seite);
    expect(e.abschrift.dauerMinuten).toBe(30);
    expect(e.darstellung.schrift).toBe("andika");
  });
});

describe("voice and fonts", () => {
  it("says „Stimme ist aus“ for a test with the voice off and plays the stage's line with it on", async () => {
    const seite = await dialogOeffnen();
    const zeile = "/stimme/" + spruchZurStufe(0).id + ".mp3";
    const aufnahmen: string[] = [];
    seite.on("request", (anfrage) => {
      if (new URL(anfrage.url()).pathname === zeile) aufnahmen.push(zeile);
    });
    const ausgabe = seite.locator("#e-lautstaerke-wert");
    expect(await ausgabe.textContent()).toBe("80 %");

    await seite.locator("#e-stimme").uncheck();
    await seite.locator("#e-stimme-probe").click();
    expect(await ausgabe.textContent()).toBe("Stimme ist aus");
    expect(aufnahmen).toEqual([]);

    // The output follows the slider again, and a test with the voice on plays the stage's line.
    await seite.locator("#e-lautstaerke").fill("55");
    expect(await ausgabe.textContent()).toBe("55 %");
    await seite.locator("#e-stimme").check();
    await seite.locator("#e-stimme-probe").click();
    expect(await ausgabe.textContent()).toBe("55 %");
    await expect.poll(() => aufnahmen).toEqual([zeile]);
  });

  it("gives the voice its stored setting back when the dialog is cancelled after a silent test", async () => {
    const seite = await dialogOeffnen();
    await seite.locator("#e-stimme").uncheck();
    await seite.locator("#e-stimme-probe").click();
    await seite.keyboard.press("Escape");
    await seite.locator("#dialog-einstellungen").waitFor({ state: "hidden" });
    // A change of area is spoken: with the stored voice back on, its recording is fetched.
    const anfrage = seite.waitForRequest((a) => new URL(a.url()).pathname.startsWith("/stimme/"), { timeout: 5000 });
    await seite.locator('button.rubrik[data-modus="frei"]').click();
    await anfrage;
  });

  it("lists each font once, in its own face, also on a second opening", async () => {
    const seite = await dialogOeffnen();
    await schliessenMit(seite, "Abbrechen");
    await zahnrad(seite);
    const schriften = await seite
      .locator("#e-schrift option")
      .evaluateAll((o: HTMLOptionElement[]) => o.map((x) => [x.value, x.textContent, x.style.fontFamily]));
    expect(schriften.map(([id]) => id)).toEqual(["fredoka", "andika", "atkinson", "lexend", "opendyslexic"]);
    // The browser drops the quotes around a family name that needs none.
    const andika = ["andika", "Andika — für Leseanfänger gezeichnet", "Andika, system-ui, sans-serif"];
    expect(schriften[1]).toEqual(andika);
    expect(schriften[2]?.[2]).toBe('"Atkinson Hyperlegible", system-ui, sans-serif');

    await seite.locator("#e-schrift").selectOption("lexend");
    expect(await seite.locator("#e-probe").evaluate((p) => p.style.fontFamily)).toBe("Lexend, system-ui, sans-serif");
    await h.bildschirmfoto(seite, "einstellungen-dialog");
  });
});

describe("privacy statement", () => {
  it("tells the statement's sections and where a browser keeps the data", async () => {
    const seite = await dialogOeffnen();
    const gruppe = seite.locator("#gruppe-datenschutz");
    await gruppe.locator("summary").click();
    expect(await gruppe.locator(".datenschutz-stand").textContent()).toBe("Stand: 15.12.2026");
    expect(await gruppe.locator("h4").allTextContents()).toEqual([
      "Kurz gesagt",
      "Wer verantwortlich ist",
      "Welche Daten die App verarbeitet",
      "Was die App nicht tut",
      "Kinder",
      "Löschen",
      "Rechte nach DSGVO",
      "Änderungen",
    ]);
    expect(await gruppe.locator("section").first().locator("p").first().textContent()).toBe(
      "Klackerlo sammelt keine Daten. Keine Konten, kein Tracking, keine Werbung, keine Verbindung ins Netz.",
    );
    expect(await gruppe.locator("section").nth(3).locator("li").count()).toBe(8);
    const text = (await gruppe.textContent()) ?? "";
    expect(text).toContain("Speicher dieser Website in diesem Browser");
    expect(text).toContain("„Einstellungen → Wer übt → Zahlen löschen“");
    expect(text).not.toContain(".local/share");
    await h.bildschirmfoto(seite, "einstellungen-datenschutz");
  });

  it("names the data folder inside the host", async () => {
    const dienst = new NachgebildeterDienst();
    const seite = await h.oeffnen({ kontext: (k) => dienst.einbauen(k) });
    await seite.locator("#kinderwahl").waitFor({ state: "visible" });
    await seite.fill("#kinderwahl-name", "Lea");
    await seite.keyboard.press("Enter");
    await seite.locator("#startseite:not([hidden]), main.buehne:not([hidden])").first().waitFor({ state: "visible" });
    await zahnrad(seite);
    const text = (await seite.locator("#gruppe-datenschutz").textContent()) ?? "";
    expect(text).toContain("~/.local/share/de.klackerlo.Klackerlo");
    expect(text).toContain("bleibt der Datenordner");
    expect(text).not.toContain("Browser");
  });
});
