// The start flow as inside the host: the page's store client over a stand-in store service
// (host-nachbildung.ts) whose memory outlives reloads, as the host's does.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { harnessStarten, speicherLesen, type Harness } from "./harness.js";
import { NachgebildeterDienst } from "./host-nachbildung.js";

let h: Harness;
beforeAll(async () => {
  h = await harnessStarten();
});
afterAll(async () => {
  await h?.beenden();
});

const ALT = { "klackerlo:statistik:v1": '{"s":1}', "klackerlo:modus:v1": "lektion" };

async function anlegen(seite: Page, name: string): Promise<void> {
  await seite.locator("#kinderwahl").waitFor({ state: "visible" });
  await seite.fill("#kinderwahl-name", name);
  await seite.keyboard.press("Enter");
}

async function bildschirmFuer(seite: Page, name: string): Promise<void> {
  await seite.locator("main.buehne").waitFor({ state: "visible" });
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
    await Promise.all([seite.waitForEvent("load"), seite.locator("#kind-wechseln").click()]);
    await seite.locator("#kinderwahl").waitFor({ state: "visible" });
    expect(dienst.datei(`kind-${kindId(dienst)}.json`)).toEqual(ALT);
  });

  it("names no file for an id that could leave the data directory", async () => {
    const dienst = new NachgebildeterDienst();
    dienst.dateien.set(
      "klackerlo.json",
      JSON.stringify({ "klackerlo:kinder:v1": JSON.stringify({ kinder: [{ id: "../../x", name: "X" }, { id: "bbbbbbbbbb", name: "Tom" }] }) }),
    );
    const seite = await h.oeffnen({ kontext: (k) => dienst.einbauen(k), erwarteteFehler: /^Ungültige Kind-Id/ });
    await seite.locator("#kinderwahl").waitFor({ state: "visible" });
    expect(await seite.locator(".kind-knopf").allTextContents()).toEqual(["X", "Tom"]);
    await seite.locator(".kind-knopf").first().click();
    await seite.waitForTimeout(200);
    // The start stops without opening anything for that id.
    expect(await seite.locator("main.buehne").isHidden()).toBe(true);
    expect(dienst.protokoll.filter((z) => z.includes(".."))).toEqual([]);
    expect([...dienst.speicher.keys()].sort()).toEqual(["kind-bbbbbbbbbb.json", "klackerlo.json"]);
  });
});
