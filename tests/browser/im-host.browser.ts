// The start flow as inside the host: the page's store client over a stand-in store service
// (host-nachbildung.ts) whose memory outlives reloads, as the host's does.
import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { harnessFuerDatei, speicherLesen } from "./harness.js";
import { NachgebildeterDienst } from "./host-nachbildung.js";

const h = harnessFuerDatei();

const ALT = { "klackerlo:statistik:v1": '{"s":1}', "klackerlo:modus:v1": "lektion" };

async function anlegen(seite: Page, name: string): Promise<void> {
  await seite.locator("#kinderwahl").waitFor({ state: "visible" });
  await seite.fill("#kinderwahl-name", name);
  await seite.keyboard.press("Enter");
}

// The switch sits in the settings dialog, behind the gear button.
async function wechseln(seite: Page): Promise<void> {
  await seite.locator("#knopf-einstellungen").click();
  await seite.locator("#kind-wechseln").click();
}

async function bildschirmFuer(seite: Page, name: string): Promise<void> {
  await seite.locator("#startseite").waitFor({ state: "visible" });
  expect(await seite.locator("#kind-name").textContent()).toBe(name);
}

function kindId(dienst: NachgebildeterDienst): string {
  const liste = JSON.parse(String(dienst.datei("klackerlo.json")?.["klackerlo:kinder:v1"])) as { kinder: Array<{ id: string }> };
  return liste.kinder[0]?.id ?? "";
}

describe("inside the host", () => {
  it("keeps the list and the child's data in store files, saved before the window closes", async () => {
    const dienst = new NachgebildeterDienst();
    const seite = await h.oeffnen({ lokal: ALT, kontext: (k) => dienst.einbauen(k) });
    await anlegen(seite, "Lea");
    await bildschirmFuer(seite, "Lea");
    // The takeover has changed the child's storage just now; closing the window must not lose it.
    expect(await seite.evaluate(() => typeof globalThis.klackerloVorDemSchliessen)).toBe("function");
    await seite.evaluate(() => globalThis.klackerloVorDemSchliessen?.());
    const id = kindId(dienst);
    expect(dienst.datei(`kind-${id}.json`)).toEqual(ALT);
    const { lokal } = await speicherLesen(seite);
    expect(lokal).toEqual({});

    // A new window (fresh session) opens the only child straight away, with its data.
    const zweite = await h.oeffnen({ kontext: (k) => dienst.einbauen(k) });
    await bildschirmFuer(zweite, "Lea");
    expect(dienst.protokoll.filter((z) => z.startsWith("load"))).toContain(`load kind-${id}.json`);
  });

  it("writes pending changes back before switching child reloads the page", async () => {
    const dienst = new NachgebildeterDienst();
    const seite = await h.oeffnen({ lokal: ALT, kontext: (k) => dienst.einbauen(k) });
    await anlegen(seite, "Lea");
    await bildschirmFuer(seite, "Lea");
    // Slow commands: without waiting, the reload would come before the batch is sent.
    dienst.verzoegerung = 40;
    await Promise.all([seite.waitForEvent("load"), wechseln(seite)]);
    await seite.locator("#kinderwahl").waitFor({ state: "visible" });
    expect(dienst.datei(`kind-${kindId(dienst)}.json`)).toEqual(ALT);
  });

  it("keeps the keystrokes of an unfinished lesson piece when switching child", async () => {
    const dienst = new NachgebildeterDienst();
    const seite = await h.oeffnen({ kontext: (k) => dienst.einbauen(k) });
    await anlegen(seite, "Lea");
    await bildschirmFuer(seite, "Lea");
    await seite.locator('.rubrik[data-modus="lektion"]').click();
    const text = await seite.evaluate(() => [...document.querySelectorAll("#zeilen .z")].map((z) => z.textContent).join(""));
    await seite.keyboard.type(text.slice(0, 12));
    dienst.verzoegerung = 40;
    await Promise.all([seite.waitForEvent("load"), wechseln(seite)]);
    await seite.locator("#kinderwahl").waitFor({ state: "visible" });
    const datei = dienst.datei(`kind-${kindId(dienst)}.json`) ?? {};
    const statistik = JSON.parse(String(datei["klackerlo:statistik:v1"] ?? "{}")) as { zeichen?: Record<string, { gesamt: number }> };
    const anschlaege = Object.values(statistik.zeichen ?? {}).reduce((summe, z) => summe + z.gesamt, 0);
    expect(anschlaege).toBe(12);
    expect(datei["klackerlo:tempo:v1"]).toBeDefined();
  });

  it("saves taken-over data in the child's file at once, then clears it from local storage", async () => {
    const dienst = new NachgebildeterDienst();
    const seite = await h.oeffnen({ lokal: ALT, kontext: (k) => dienst.einbauen(k) });
    await anlegen(seite, "Lea");
    await bildschirmFuer(seite, "Lea");
    expect(dienst.datei(`kind-${kindId(dienst)}.json`)).toEqual(ALT);
    expect(await seite.evaluate(() => Object.keys(localStorage))).toEqual([]);
  });

  it("writes back at once when the page is hidden, and not when it becomes visible", async () => {
    const dienst = new NachgebildeterDienst();
    // The first save of the child's file fails, so the taken-over data waits in the mirror
    // (and stays in local storage); with the page's clock stopped no timer retries it.
    dienst.speichernScheitertEinmal = /^kind-/;
    // With the page's clock stopped the 250 ms timer never fires by itself.
    const seite = await h.oeffnen({
      lokal: ALT,
      kontext: async (k) => {
        await dienst.einbauen(k);
        await k.clock.install({ time: 0 });
        await k.clock.pauseAt(1000);
      },
    });
    await anlegen(seite, "Lea");
    await bildschirmFuer(seite, "Lea");
    const sichtbarkeit = (zustand: string) =>
      seite.evaluate((z) => {
        Object.defineProperty(document, "visibilityState", { configurable: true, get: () => z });
        document.dispatchEvent(new Event("visibilitychange"));
      }, zustand);
    await sichtbarkeit("visible");
    await seite.waitForTimeout(100);
    expect(dienst.datei(`kind-${kindId(dienst)}.json`)).toBeUndefined();
    expect(await seite.evaluate(() => Object.keys(localStorage).sort())).toEqual(Object.keys(ALT).sort());
    await sichtbarkeit("hidden");
    await expect.poll(() => dienst.datei(`kind-${kindId(dienst)}.json`)).toEqual(ALT);
  });

  it("takes old data over even when Enter is pressed again while the child's file opens", async () => {
    const dienst = new NachgebildeterDienst();
    const seite = await h.oeffnen({ lokal: ALT, kontext: (k) => dienst.einbauen(k) });
    await seite.locator("#kinderwahl").waitFor({ state: "visible" });
    await seite.fill("#kinderwahl-name", "Lea");
    dienst.verzoegerung = 100;
    await seite.keyboard.press("Enter");
    // The list is saved; the child's file is being opened now, the form still on screen.
    await expect.poll(() => dienst.datei("klackerlo.json"), { interval: 10 }).toBeDefined();
    await seite.keyboard.press("Enter");
    await bildschirmFuer(seite, "Lea");
    expect(seite.url()).toBe(h.adresse + "/");
    await seite.evaluate(() => globalThis.klackerloVorDemSchliessen?.());
    expect(dienst.datei(`kind-${kindId(dienst)}.json`)).toEqual(ALT);
  });

  it("leaves out entries whose id could leave the data directory, opens the rest and keeps them in the list", async () => {
    const dienst = new NachgebildeterDienst();
    const kinder = [
      { id: "../../x", name: "X" },
      { id: "a/b", name: "Y" },
      { id: "bbbbbbbbbb", name: "Tom" },
    ];
    dienst.dateien.set("klackerlo.json", JSON.stringify({ "klackerlo:kinder:v1": JSON.stringify({ kinder }) }));
    const seite = await h.oeffnen({ kontext: (k) => dienst.einbauen(k) });
    // Tom is the only child that can be opened, so he starts without the chooser.
    await bildschirmFuer(seite, "Tom");
    await wechseln(seite);
    await seite.locator("#kinderwahl").waitFor({ state: "visible" });
    expect(await seite.locator(".kind-knopf").allTextContents()).toEqual(["Tom"]);
    await anlegen(seite, "Ida");
    await bildschirmFuer(seite, "Ida");
    const gespeichert = JSON.parse(String(dienst.datei("klackerlo.json")?.["klackerlo:kinder:v1"])) as {
      kinder: Array<{ id: string; name: string }>;
    };
    expect(gespeichert.kinder.map((k) => k.name)).toEqual(["Tom", "Ida", "X", "Y"]);
    expect(gespeichert.kinder.slice(2)).toEqual(kinder.slice(0, 2));
    expect(dienst.protokoll.filter((z) => z.includes("/") || z.includes(".."))).toEqual([]);
  });

  it("says in the chooser when the list cannot be saved, and the next try works", async () => {
    const dienst = new NachgebildeterDienst();
    dienst.speichernScheitertEinmal = /^klackerlo\.json$/;
    const seite = await h.oeffnen({ kontext: (k) => dienst.einbauen(k) });
    await anlegen(seite, "Lea");
    const hinweis = seite.locator("#kinderwahl-hinweis");
    await hinweis.waitFor({ state: "visible" });
    expect(await hinweis.textContent()).toContain("Klackerlo kann die Liste der Kinder gerade nicht speichern.");
    expect(await seite.locator("#kinderwahl").isVisible()).toBe(true);
    await seite.keyboard.press("Enter");
    await bildschirmFuer(seite, "Lea");
    const liste = JSON.parse(String(dienst.datei("klackerlo.json")?.["klackerlo:kinder:v1"])) as { kinder: unknown[] };
    expect(liste.kinder).toHaveLength(1);
  });

  it("keeps a child whose deletion cannot be saved, with its data, and says so", async () => {
    const dienst = new NachgebildeterDienst();
    const kinder = [
      { id: "aaaaaaaaaa", name: "Lea" },
      { id: "bbbbbbbbbb", name: "Tom" },
    ];
    const listenText = JSON.stringify({ "klackerlo:kinder:v1": JSON.stringify({ kinder }) });
    dienst.dateien.set("klackerlo.json", listenText);
    dienst.dateien.set("kind-bbbbbbbbbb.json", JSON.stringify({ "klackerlo:modus:v1": "lektion" }));
    const seite = await h.oeffnen({ kontext: (k) => dienst.einbauen(k) });
    await seite.locator("#kinderwahl").waitFor({ state: "visible" });
    dienst.speichernScheitert = /^klackerlo\.json$/;
    await seite.getByRole("button", { name: "Tom löschen" }).click();
    await seite.getByRole("button", { name: "Löschen", exact: true }).click();
    const hinweis = seite.locator("#kinderwahl-hinweis");
    await hinweis.waitFor({ state: "visible" });
    expect(await hinweis.textContent()).toBe("Tom wurde nicht gelöscht: Klackerlo kann gerade nicht speichern. Es ist noch alles da.");
    expect(await seite.locator(".kind-knopf").allTextContents()).toEqual(["Lea", "Tom"]);
    expect(dienst.dateien.get("klackerlo.json")).toBe(listenText);
    // The list is written before the child's data is cleared: nothing was cleared.
    expect(dienst.protokoll.filter((z) => z.startsWith("clear"))).toEqual([]);
    expect([...(dienst.speicher.get("kind-bbbbbbbbbb.json") ?? new Map())]).toEqual([["klackerlo:modus:v1", "lektion"]]);

    // Once saving works, the same card is deleted for good.
    dienst.speichernScheitert = null;
    await seite.getByRole("button", { name: "Tom löschen" }).click();
    await seite.getByRole("button", { name: "Löschen", exact: true }).click();
    await seite.waitForFunction(() => document.querySelectorAll(".kind-karte").length === 1);
    expect(await hinweis.isHidden()).toBe(true);
    expect(dienst.datei("kind-bbbbbbbbbb.json")).toEqual({});
  });

  it("shows the chooser with a sentence when the child's data cannot be opened, never an empty window", async () => {
    const dienst = new NachgebildeterDienst();
    dienst.dateien.set(
      "klackerlo.json",
      JSON.stringify({ "klackerlo:kinder:v1": JSON.stringify({ kinder: [{ id: "aaaaaaaaaa", name: "Lea" }] }) }),
    );
    dienst.ladenScheitert = /^kind-aaaaaaaaaa/;
    const seite = await h.oeffnen({ kontext: (k) => dienst.einbauen(k) });
    const hinweis = seite.locator("#kinderwahl-hinweis");
    await hinweis.waitFor({ state: "visible" });
    expect(await hinweis.textContent()).toBe("Die Sachen von Lea lassen sich gerade nicht öffnen. Wähle ein Kind oder leg ein neues an.");
    expect(await seite.locator(".kind-knopf").allTextContents()).toEqual(["Lea"]);
    await anlegen(seite, "Ida");
    await bildschirmFuer(seite, "Ida");
  });

  it("says in the footer while the child's numbers cannot be saved, and takes it back once they can", async () => {
    const dienst = new NachgebildeterDienst();
    const seite = await h.oeffnen({ kontext: (k) => dienst.einbauen(k) });
    await anlegen(seite, "Lea");
    await bildschirmFuer(seite, "Lea");
    const fuss = seite.locator("#fuss-satz");
    const vorher = await fuss.textContent();
    dienst.speichernScheitert = /^kind-/;
    for (const modus of ["lektion", "abschrift"]) {
      await seite.locator(`.rubrik[data-modus="${modus}"]`).click();
      await seite.waitForTimeout(400);
    }
    await expect.poll(() => fuss.textContent()).toContain("Die Zahlen können gerade nicht gespeichert werden.");
    dienst.speichernScheitert = null;
    await seite.locator('.rubrik[data-modus="frei"]').click();
    await expect.poll(() => fuss.textContent()).toBe(vorher);
  });
});
