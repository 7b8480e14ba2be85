// The start flow, the chooser and the delete dialog in headless Chromium, outside the host:
// all data in local storage.
import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { harnessFuerDatei, speicherLesen } from "./harness.js";

const h = harnessFuerDatei();

const LISTE = "klackerlo:kinder:v1";

function liste(...kinder: Array<[string, string]>): string {
  return JSON.stringify({ kinder: kinder.map(([id, name]) => ({ id, name })) });
}

async function wahlSichtbar(seite: Page): Promise<void> {
  await seite.locator("#kinderwahl").waitFor({ state: "visible" });
}

// The switch sits in the settings dialog, behind the gear button.
async function wechseln(seite: Page): Promise<void> {
  await seite.locator("#knopf-einstellungen").click();
  await seite.locator("#kind-wechseln").click();
}

async function bildschirmFuer(seite: Page, name: string): Promise<void> {
  await seite.locator("#startseite").waitFor({ state: "visible" });
  expect(await seite.locator("#kind-name").textContent()).toBe(name);
  expect(await seite.locator("#kinderwahl").isHidden()).toBe(true);
}

// Runs an action that reloads the page and waits until the new page life has loaded.
async function mitNeuladen(seite: Page, aktion: () => Promise<void>): Promise<void> {
  await Promise.all([seite.waitForEvent("load"), aktion()]);
}

describe("start flow outside the host", () => {
  it("greets on the very first start and opens the screen for the new child", async () => {
    const seite = await h.oeffnen();
    await wahlSichtbar(seite);
    expect(await seite.locator("#kinderwahl-titel").textContent()).toBe("Hallo! Wie heißt du?");
    expect(await seite.locator("#kinderwahl-liste").isHidden()).toBe(true);
    expect(await seite.locator(".kind-karte").count()).toBe(0);
    expect(await seite.getAttribute("#kinderwahl-name", "placeholder")).toBe("Dein Name");
    expect(await seite.getAttribute("#kinderwahl-name", "maxlength")).toBe("20");
    expect(await seite.textContent('#kinderwahl-neu button[type="submit"]')).toBe("Los geht's");
    expect(await seite.evaluate(() => document.activeElement?.id)).toBe("kinderwahl-name");
    expect(await seite.getByRole("textbox", { name: "Name" }).count()).toBe(1);
    await h.bildschirmfoto(seite, "kinderwahl-erste-nutzung");

    // A blank name is refused: the focus stays in the field and nothing is stored.
    await seite.keyboard.type("   ");
    await seite.keyboard.press("Enter");
    expect(await seite.evaluate(() => document.activeElement?.id)).toBe("kinderwahl-name");
    expect((await speicherLesen(seite)).lokal[LISTE]).toBeUndefined();

    await seite.fill("#kinderwahl-name", " Lea ");
    await seite.keyboard.press("Enter");
    await bildschirmFuer(seite, "Lea");
    const { lokal, sitzung } = await speicherLesen(seite);
    const kinder = (JSON.parse(lokal[LISTE] ?? "") as { kinder: Array<{ id: string; name: string }> }).kinder;
    expect(kinder).toHaveLength(1);
    expect(kinder[0]?.name).toBe("Lea");
    expect(kinder[0]?.id).toMatch(/^[a-z0-9]{10}$/);
    expect(sitzung["klackerlo:aktives-kind"]).toBe(kinder[0]?.id);

    // The session keeps the child across a reload.
    await seite.reload();
    await bildschirmFuer(seite, "Lea");
  });

  it("opens the only child without the chooser, its name as plain text", async () => {
    const seite = await h.oeffnen({ lokal: { [LISTE]: liste(["aaaaaaaaaa", "<b>Lea</b>"]) } });
    await bildschirmFuer(seite, "<b>Lea</b>");
    expect(await seite.locator("#kind-name b").count()).toBe(0);
    expect((await speicherLesen(seite)).sitzung["klackerlo:aktives-kind"]).toBe("aaaaaaaaaa");
  });

  it("ignores a session id that names no child", async () => {
    const seite = await h.oeffnen({
      lokal: { [LISTE]: liste(["aaaaaaaaaa", "Lea"], ["bbbbbbbbbb", "Tom"]) },
      sitzung: { "klackerlo:aktives-kind": "zzzzzzzzzz" },
    });
    await wahlSichtbar(seite);
    expect(await seite.locator(".kind-karte").count()).toBe(2);
  });
});

describe("chooser with two children", () => {
  it("shows both cards with their pictures, deletes one without reloading and opens the other", async () => {
    const seite = await h.oeffnen({
      lokal: {
        [LISTE]: liste(["aaaaaaaaaa", "Lea"], ["bbbbbbbbbb", "Maximilian-Alexander"]),
        "klackerlo:kind:aaaaaaaaaa:wachstum:v1": '{"abgeholt":3}',
        "klackerlo:kind:aaaaaaaaaa:modus:v1": "lektion",
        "klackerlo:kind:bbbbbbbbbb:wachstum:v1": "{kaputt",
        "klackerlo:kind:bbbbbbbbbb:modus:v1": "frei",
      },
    });
    await wahlSichtbar(seite);
    expect(await seite.locator("#kinderwahl-titel").textContent()).toBe("Wer übt jetzt?");
    expect(await seite.getAttribute("#kinderwahl-name", "placeholder")).toBe("Neues Kind");
    expect(await seite.textContent('#kinderwahl-neu button[type="submit"]')).toBe("Kind hinzufügen");
    const karten = seite.locator(".kind-karte");
    expect(await karten.locator(".kind-knopf").allTextContents()).toEqual(["Lea", "Maximilian-Alexander"]);
    await seite.waitForFunction(() => document.querySelector(".kind-karte img")?.getAttribute("src")?.includes("stufe-3"));
    expect(await karten.locator("img").evaluateAll((bilder) => bilder.map((b) => b.getAttribute("src")))).toEqual([
      "/mumpel/stufe-3.webp",
      "/mumpel/stufe-0.webp",
    ]);
    const weg = seite.locator(".kind-loeschen").nth(1);
    expect(await weg.getAttribute("aria-label")).toBe("Maximilian-Alexander löschen");
    expect(await weg.getAttribute("title")).toBe("Maximilian-Alexander löschen");
    expect(await seite.getByRole("button", { name: "Lea löschen" }).count()).toBe(1);
    await h.bildschirmfoto(seite, "kinderwahl-zwei-kinder");

    // Escape answers no.
    await weg.click();
    const dialog = seite.locator("#dialog-kind-loeschen");
    await dialog.waitFor({ state: "visible" });
    expect(await seite.locator("#kind-loeschen-text").textContent()).toBe(
      "Alles von Maximilian-Alexander ist danach weg: die Zahlen, Mumpels Wachstum, die eigenen Texte und die Einstellungen. Das lässt sich nicht rückgängig machen.",
    );
    expect(await seite.evaluate(() => (document.activeElement as HTMLButtonElement | null)?.value)).toBe("abbrechen");
    await h.bildschirmfoto(seite, "kind-loeschen-dialog");
    await seite.keyboard.press("Escape");
    await dialog.waitFor({ state: "hidden" });
    expect(await karten.count()).toBe(2);

    await seite.evaluate(() => ((window as { markiert?: boolean }).markiert = true));
    await weg.click();
    await seite.getByRole("button", { name: "Löschen", exact: true }).click();
    await seite.waitForFunction(() => document.querySelectorAll(".kind-karte").length === 1);
    expect(await seite.evaluate(() => (window as { markiert?: boolean }).markiert)).toBe(true);
    const { lokal } = await speicherLesen(seite);
    expect(lokal).toEqual({
      [LISTE]: liste(["aaaaaaaaaa", "Lea"]),
      "klackerlo:kind:aaaaaaaaaa:wachstum:v1": '{"abgeholt":3}',
      "klackerlo:kind:aaaaaaaaaa:modus:v1": "lektion",
    });

    await seite.locator(".kind-knopf").click();
    await bildschirmFuer(seite, "Lea");
  });

  it("reloads into the first-use chooser after deleting the only child", async () => {
    const seite = await h.oeffnen({
      lokal: { [LISTE]: liste(["aaaaaaaaaa", "Lea"]), "klackerlo:kind:aaaaaaaaaa:modus:v1": "frei" },
      sitzung: { "klackerlo:auswahl-zeigen": "1" },
    });
    await wahlSichtbar(seite);
    await seite.locator(".kind-loeschen").click();
    await mitNeuladen(seite, () => seite.getByRole("button", { name: "Löschen", exact: true }).click());
    await seite.waitForFunction(() => document.getElementById("kinderwahl-titel")?.textContent === "Hallo! Wie heißt du?");
    expect(await seite.locator("#kinderwahl").isVisible()).toBe(true);
    expect((await speicherLesen(seite)).lokal).toEqual({ [LISTE]: '{"kinder":[]}' });
  });
});

describe("switching child", () => {
  it("shows the chooser after the switch even with one child, then opens the chosen child", async () => {
    const seite = await h.oeffnen({ lokal: { [LISTE]: liste(["aaaaaaaaaa", "Lea"]) } });
    await bildschirmFuer(seite, "Lea");
    expect(await seite.locator("#kind-wechseln").textContent()).toBe("Kind wechseln");
    await mitNeuladen(seite, () => wechseln(seite));
    await wahlSichtbar(seite);
    expect(await seite.locator(".kind-karte").count()).toBe(1);
    expect((await speicherLesen(seite)).sitzung).toEqual({});
    await mitNeuladen(seite, () => seite.locator(".kind-knopf").click());
    await bildschirmFuer(seite, "Lea");
  });
});

describe("data from before profiles", () => {
  it("goes to the very first child only", async () => {
    const seite = await h.oeffnen({
      lokal: { "klackerlo:statistik:v1": '{"s":1}', "klackerlo:modus:v1": "abschrift", "fremd": "x" },
    });
    await wahlSichtbar(seite);
    await seite.fill("#kinderwahl-name", "Ida");
    await seite.keyboard.press("Enter");
    await bildschirmFuer(seite, "Ida");
    const ida = (await speicherLesen(seite)).sitzung["klackerlo:aktives-kind"];
    let { lokal } = await speicherLesen(seite);
    expect(lokal).toEqual({
      [LISTE]: liste([ida ?? "", "Ida"]),
      [`klackerlo:kind:${ida}:statistik:v1`]: '{"s":1}',
      [`klackerlo:kind:${ida}:modus:v1`]: "abschrift",
      fremd: "x",
    });

    // Old data that shows up later is not taken over by a child created after a switch.
    await seite.evaluate(() => localStorage.setItem("klackerlo:tempo:v1", "{}"));
    await mitNeuladen(seite, () => wechseln(seite));
    await wahlSichtbar(seite);
    await seite.fill("#kinderwahl-name", "Ben");
    await mitNeuladen(seite, () => seite.keyboard.press("Enter"));
    await bildschirmFuer(seite, "Ben");
    ({ lokal } = await speicherLesen(seite));
    expect(lokal["klackerlo:tempo:v1"]).toBe("{}");
    expect(Object.keys(lokal).filter((k) => k.includes(":tempo:"))).toEqual(["klackerlo:tempo:v1"]);
  });
});
