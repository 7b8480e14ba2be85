// Taking a child along in headless Chromium, outside the host: saving a child as a file
// (an ordinary download), deleting it, loading the file back in the chooser, the question
// for a child of the same name, and files that are refused.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { harnessStarten, speicherLesen, type Harness } from "./harness.js";

let h: Harness;
let ordner: string;
beforeAll(async () => {
  h = await harnessStarten();
  ordner = mkdtempSync(join(tmpdir(), "klackerlo-mitnahme-"));
});
afterAll(async () => {
  await h?.beenden();
  rmSync(ordner, { recursive: true, force: true });
});

const LISTE = "klackerlo:kinder:v1";
const LEA = "lea0000001";

function liste(...kinder: Array<[string, string]>): string {
  return JSON.stringify({ kinder: kinder.map(([id, name]) => ({ id, name })) });
}

/** The keys of one child in local storage, as the child's own (plain) keys. */
async function kindDaten(seite: Page, id: string): Promise<Record<string, string>> {
  const praefix = "klackerlo:kind:" + id + ":";
  const daten: Record<string, string> = {};
  for (const [k, v] of Object.entries((await speicherLesen(seite)).lokal)) {
    if (k.startsWith(praefix)) daten["klackerlo:" + k.slice(praefix.length)] = v;
  }
  return daten;
}

async function kinder(seite: Page): Promise<Array<{ id: string; name: string }>> {
  const text = (await speicherLesen(seite)).lokal[LISTE];
  return text == null ? [] : (JSON.parse(text) as { kinder: Array<{ id: string; name: string }> }).kinder;
}

async function wahlSichtbar(seite: Page): Promise<void> {
  await seite.locator("#kinderwahl").waitFor({ state: "visible" });
}

async function stueckTippen(seite: Page): Promise<void> {
  const text = await seite.evaluate(() => [...document.querySelectorAll("#zeilen .z")].map((z) => z.textContent).join(""));
  await seite.keyboard.type(text);
}

/** Saves the open child through the settings dialog and answers the downloaded file. */
async function sichern(seite: Page): Promise<{ name: string; pfad: string; text: string }> {
  await seite.locator("#knopf-einstellungen").click();
  const knopf = seite.locator("#kind-sichern");
  expect(await knopf.textContent()).toBe("Kind sichern …");
  await h.bildschirmfoto(seite, "mitnahme-einstellungen");
  const [download] = await Promise.all([seite.waitForEvent("download"), knopf.click()]);
  const pfad = join(ordner, download.suggestedFilename());
  await download.saveAs(pfad);
  return { name: download.suggestedFilename(), pfad, text: readFileSync(pfad, "utf8") };
}

/** Chooses a file in the chooser's "Kind laden …" and answers the line it shows. */
async function laden(seite: Page, pfad: string): Promise<string> {
  await seite.locator("#kinderwahl-datei").setInputFiles(pfad);
  const zeile = seite.locator("#kinderwahl-meldung");
  await zeile.waitFor({ state: "visible" });
  return (await zeile.textContent()) ?? "";
}

function datei(name: string, inhalt: string): string {
  const pfad = join(ordner, name);
  writeFileSync(pfad, inhalt);
  return pfad;
}

describe("taking a child along outside the host", () => {
  it("saves a child who practised, loads it back after it was deleted, and every key is as it was", async () => {
    const seite = await h.oeffnen({ lokal: { [LISTE]: liste([LEA, "Lea"], ["ben0000001", "Ben"]) }, sitzung: { "klackerlo:aktives-kind": LEA } });
    await seite.locator("#startseite").waitFor({ state: "visible" });
    await seite.locator('.rubrik[data-modus="lektion"]').click();
    await stueckTippen(seite);
    await seite.waitForFunction(() => localStorage.getItem("klackerlo:kind:lea0000001:statistik:v1") != null);
    const gesichert = await sichern(seite);
    // Saving first stores what was only in memory, so the file holds what storage holds now.
    const vorher = await kindDaten(seite, LEA);
    expect(Object.keys(vorher)).toEqual(expect.arrayContaining(["klackerlo:statistik:v1", "klackerlo:fortschritt:v1", "klackerlo:modus:v1"]));
    expect(gesichert.name).toBe("Lea.klackerlo");
    const form = JSON.parse(gesichert.text) as Record<string, unknown>;
    expect(form).toMatchObject({ format: "klackerlo-kind", version: 1, name: "Lea", daten: vorher });
    expect(gesichert.text).not.toContain(LEA);

    // Delete Lea in the chooser.
    await seite.keyboard.press("Escape");
    await seite.locator("#knopf-einstellungen").click();
    await Promise.all([seite.waitForEvent("load"), seite.locator("#kind-wechseln").click()]);
    await wahlSichtbar(seite);
    await seite.locator(".kind-karte", { hasText: "Lea" }).locator(".kind-loeschen").click();
    await seite.locator('#dialog-kind-loeschen button[value="loeschen"]').click();
    await seite.waitForFunction(() => !localStorage.getItem("klackerlo:kinder:v1")?.includes("Lea"));
    expect(await kindDaten(seite, LEA)).toEqual({});

    expect(await seite.locator("#kinderwahl-laden").textContent()).toBe("Kind laden …");
    expect(await laden(seite, gesichert.pfad)).toBe("Lea ist geladen.");
    const lea = (await kinder(seite)).find((k) => k.name === "Lea");
    expect(lea).toBeDefined();
    expect(lea?.id).not.toBe(LEA);
    expect(await kindDaten(seite, lea?.id ?? "")).toEqual(vorher);
    const karte = seite.locator(".kind-karte", { hasText: "Lea" });
    await karte.waitFor();
    await Promise.all([seite.waitForEvent("load"), karte.locator(".kind-knopf").click()]);
    await seite.locator("#startseite").waitFor({ state: "visible" });
    expect(await seite.locator("#kind-name").textContent()).toBe("Lea");
    // She starts where she stood: in the lesson she practised, with every key as saved.
    expect(await kindDaten(seite, lea?.id ?? "")).toEqual(vorher);
  });
});

// A file as the program writes it, with some practice in it and Mumpel at the third stage.
function kindDatei(name: string, daten: Record<string, unknown> = {}, kopf: Record<string, unknown> = {}): string {
  return JSON.stringify({
    format: "klackerlo-kind",
    version: 1,
    exportiert: "2026-12-31T05:30:00.000Z",
    name,
    stufe: 3,
    daten: { "klackerlo:wachstum:v1": '{"abgeholt":3}', "klackerlo:modus:v1": "abschrift", ...daten },
    ...kopf,
  });
}

const BEN = "ben0000001";
const BEN_DATEN = { "klackerlo:kind:ben0000001:modus:v1": "frei", "klackerlo:kind:ben0000001:rekord-apm:v1": "80" };

/** The chooser over Lea (with her own numbers) and Ben, as after "Kind wechseln". */
async function wahlMitLeaUndBen(): Promise<Page> {
  const seite = await h.oeffnen({
    lokal: {
      [LISTE]: liste([LEA, "Lea"], [BEN, "Ben"]),
      "klackerlo:kind:lea0000001:modus:v1": "lektion",
      "klackerlo:kind:lea0000001:lektion:v1": "ei",
      ...BEN_DATEN,
    },
    sitzung: { "klackerlo:auswahl-zeigen": "1" },
  });
  await wahlSichtbar(seite);
  return seite;
}

describe("loading a file in the chooser", () => {
  const tief = "[".repeat(600) + "]".repeat(600);
  it.each<[string, string, string]>([
    ["no JSON", "Das ist kein JSON.", "Diese Datei lässt sich nicht lesen, sie ist keine Klackerlo-Datei."],
    ["another format tag", kindDatei("Mia", {}, { format: "tipp10-profil" }), "Diese Datei ist keine gesicherte Kinderdatei von Klackerlo."],
    ["a newer version", kindDatei("Mia", {}, { version: 2 }), "Diese Datei kommt von einer neueren Klackerlo-Version."],
    ["a key outside the child's keys", kindDatei("Mia", { "klackerlo:kinder:v1": "{}" }), "Diese Datei enthält Einträge, die nicht zu einem Kind gehören."],
    [
      "its only record one that would not load",
      JSON.stringify({ format: "klackerlo-kind", version: 1, name: "Mia", stufe: 0, daten: { "klackerlo:wachstum:v1": '{"abgeholt":-1}' } }),
      "In dieser Datei ist kein einziger Eintrag lesbar, sie ist beschädigt.",
    ],
    ["more than 4 MB", kindDatei("Mia", { "klackerlo:eigenetexte:v1": "x".repeat(4 * 1024 * 1024) }), "Diese Datei ist größer als 4 MB und damit keine Kinderdatei von Klackerlo."],
    ["nesting deeper than the store allows", kindDatei("Mia", {}, { mehr: JSON.parse(tief) as unknown }), "Diese Datei ist zu tief verschachtelt, um sie zu laden."],
  ])("refuses %s with one sentence and leaves the storage as it was", async (_, inhalt, satz) => {
    const seite = await wahlMitLeaUndBen();
    const vorher = await speicherLesen(seite);
    expect(await laden(seite, datei("abgelehnt.klackerlo", inhalt))).toBe(satz);
    if (satz.includes("neueren")) await h.bildschirmfoto(seite, "mitnahme-abgelehnt");
    expect(await speicherLesen(seite)).toEqual(vorher);
    expect(await seite.locator(".kind-karte").count()).toBe(2);
  });

  it("takes a file with a damaged record, names the record and adds the child with its stage", async () => {
    const seite = await wahlMitLeaUndBen();
    const text = kindDatei("Mia", { "klackerlo:statistik:v1": '{"zeichen":{"a":{"gesamt":-4,"fehler":0}},"finger":{}}' });
    expect(await laden(seite, datei("Mia.klackerlo", text))).toBe(
      "Mia ist geladen, nur die Fehlerstatistik war beschädigt und fehlt jetzt.",
    );
    const mia = (await kinder(seite)).find((k) => k.name === "Mia");
    expect(await kindDaten(seite, mia?.id ?? "")).toEqual({
      "klackerlo:wachstum:v1": '{"abgeholt":3}',
      "klackerlo:modus:v1": "abschrift",
    });
    const karte = seite.locator(".kind-karte", { hasText: "Mia" });
    await seite.waitForFunction(() =>
      [...document.querySelectorAll(".kind-karte")].some((k) => k.textContent === "Mia" && k.querySelector("img")?.getAttribute("src") === "/mumpel/stufe-3.webp"),
    );
    await Promise.all([seite.waitForEvent("load"), karte.locator(".kind-knopf").click()]);
    await seite.locator("#startseite").waitFor({ state: "visible" });
    expect(await seite.locator("#kind-name").textContent()).toBe("Mia");
  });

  it("asks when the name exists: cancel changes nothing, a new child gets a new id, replacing keeps the id", async () => {
    const seite = await wahlMitLeaUndBen();
    const pfad = datei("Lea.klackerlo", kindDatei("Lea"));
    const frage = seite.locator("#dialog-kind-ersetzen");
    const vorher = await speicherLesen(seite);

    await seite.locator("#kinderwahl-datei").setInputFiles(pfad);
    await frage.waitFor({ state: "visible" });
    expect(await frage.locator("p").textContent()).toBe("Lea gibt es schon. Ersetzen oder als neues Kind anlegen?");
    await h.bildschirmfoto(seite, "mitnahme-frage");
    expect(await seite.evaluate(() => document.activeElement?.getAttribute("value"))).toBe("abbrechen");
    await frage.locator('button[value="abbrechen"]').click();
    // The answer arrives with the dialog's close event, a task after the click; a file chosen
    // before the chooser has taken the answer would be passed over.
    await frage.waitFor({ state: "hidden" });
    await seite.evaluate(() => new Promise((fertig) => setTimeout(fertig, 100)));
    expect(await speicherLesen(seite)).toEqual(vorher);

    await seite.locator("#kinderwahl-datei").setInputFiles(pfad);
    await frage.locator('button[value="neu"]').click();
    await seite.locator("#kinderwahl-meldung", { hasText: "Lea ist geladen." }).waitFor();
    const zwei = await kinder(seite);
    expect(zwei.map((k) => k.name)).toEqual(["Lea", "Ben", "Lea"]);
    expect(await seite.locator(".kind-karte", { hasText: "Lea" }).count()).toBe(2);

    await seite.locator("#kinderwahl-datei").setInputFiles(pfad);
    await frage.locator('button[value="ersetzen"]').click();
    await seite.waitForFunction(() => localStorage.getItem("klackerlo:kind:lea0000001:modus:v1") === "abschrift");
    expect(await kinder(seite)).toEqual(zwei);
    expect(await kindDaten(seite, LEA)).toEqual({ "klackerlo:wachstum:v1": '{"abgeholt":3}', "klackerlo:modus:v1": "abschrift" });
    const lokal = (await speicherLesen(seite)).lokal;
    for (const [k, v] of Object.entries(BEN_DATEN)) expect(lokal[k]).toBe(v);
    await seite.waitForFunction(() => document.querySelector(".kind-karte img")?.getAttribute("src") === "/mumpel/stufe-3.webp");
  });
});

