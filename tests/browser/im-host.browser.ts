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

  it("names no file for an id that could leave the data directory, yet lets its entry be deleted", async () => {
    const dienst = new NachgebildeterDienst();
    const kinder = [
      { id: "../../x", name: "X" },
      { id: "a/b", name: "Y" },
      { id: "bbbbbbbbbb", name: "Tom" },
    ];
    dienst.dateien.set("klackerlo.json", JSON.stringify({ "klackerlo:kinder:v1": JSON.stringify({ kinder }) }));
    const seite = await h.oeffnen({ kontext: (k) => dienst.einbauen(k), erwarteteFehler: /^Ungültige Kind-Id/ });
    await seite.locator("#kinderwahl").waitFor({ state: "visible" });
    expect(await seite.locator(".kind-knopf").allTextContents()).toEqual(["X", "Y", "Tom"]);

    // Such an entry has no data; deleting it only takes it out of the list.
    await seite.getByRole("button", { name: "X löschen" }).click();
    await seite.getByRole("button", { name: "Löschen", exact: true }).click();
    await seite.waitForFunction(() => document.querySelectorAll(".kind-karte").length === 2);
    const gespeichert = JSON.parse(String(dienst.datei("klackerlo.json")?.["klackerlo:kinder:v1"])) as { kinder: unknown[] };
    expect(gespeichert.kinder).toEqual(kinder.slice(1));

    await seite.locator(".kind-knopf").first().click();
    await seite.waitForTimeout(200);
    // The start stops without opening anything for that id.
    expect(await seite.locator("main.buehne").isHidden()).toBe(true);
    expect(await seite.locator("#startseite").isHidden()).toBe(true);
    expect(dienst.protokoll.filter((z) => z.includes("/") || z.includes(".."))).toEqual([]);
    expect([...dienst.speicher.keys()].sort()).toEqual(["kind-bbbbbbbbbb.json", "klackerlo.json"]);
  });
});
