// Accessibility of the page in headless Chromium: axe-core over every screen and dialog, and
// the whole page driven by the keyboard alone, as a child or a screen-reader user without a
// mouse would use it.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { axePruefen, befundText, unzulaessig, type Befund } from "./axe.js";
import { harnessStarten, type Harness } from "./harness.js";

let h: Harness;
beforeAll(async () => {
  h = await harnessStarten();
});

// Every finding of every rating, so that the milder ones are seen too, not only the ones that fail.
const alleBefunde = new Map<string, Befund[]>();
afterAll(async () => {
  const milde = [...alleBefunde].filter(([, befunde]) => befunde.length > 0);
  if (milde.length > 0) console.info(milde.map(([wo, befunde]) => `— ${wo}\n${befundText(befunde)}`).join("\n"));
  await h?.beenden();
});

const ID = "aaaaaaaaaa";
const LISTE = "klackerlo:kinder:v1";
const EIN_KIND = { [LISTE]: JSON.stringify({ kinder: [{ id: ID, name: "Lea" }] }) };
const ZWEI_KINDER = {
  [LISTE]: JSON.stringify({ kinder: [{ id: ID, name: "Lea" }, { id: "bbbbbbbbbb", name: "Tom" }] }),
};

/** Opens the page for the only child "Lea" and waits for the start page. */
async function startseite(): Promise<Page> {
  const seite = await h.oeffnen({ lokal: EIN_KIND });
  await seite.locator("#startseite .start-weg").waitFor({ state: "visible" });
  return seite;
}

async function modus(seite: Page, welcher: "frei" | "lektion" | "abschrift"): Promise<void> {
  await seite.locator(`.rubrik[data-modus="${welcher}"]`).click();
  await seite.locator("main.buehne").waitFor({ state: "visible" });
}

async function dialogOffen(seite: Page, id: string): Promise<void> {
  await seite.waitForFunction((d) => (document.getElementById(d) as HTMLDialogElement | null)?.open === true, id);
}

async function dialogZu(seite: Page, id: string): Promise<void> {
  await seite.waitForFunction((d) => (document.getElementById(d) as HTMLDialogElement | null)?.open === false, id);
}

/** The focused element, described so that a failing path of Tab presses reads well. */
function fokus(seite: Page): Promise<string> {
  return seite.evaluate(() => {
    const a = document.activeElement as HTMLElement | null;
    if (a == null || a === document.body) return "body";
    const name = (a.getAttribute("aria-label") ?? a.textContent ?? "").replace(/\s+/g, " ").trim().slice(0, 40);
    return `${a.tagName.toLowerCase()}${a.id ? "#" + a.id : ""}${[...a.classList].map((k) => "." + k).join("")} «${name}»`;
  });
}

function fokusPasst(seite: Page, selektor: string): Promise<boolean> {
  return seite.evaluate((s) => document.activeElement?.matches(s) === true, selektor);
}

/** Presses the key until the focus is on an element matching the selector; returns the path. */
async function tabBis(seite: Page, selektor: string, taste = "Tab", hoechstens = 45): Promise<string[]> {
  const weg: string[] = [];
  for (let i = 0; i < hoechstens; i++) {
    await seite.keyboard.press(taste);
    weg.push(await fokus(seite));
    if (await fokusPasst(seite, selektor)) return weg;
  }
  throw new Error(`${selektor} nicht erreicht mit ${taste}:\n  ${weg.join("\n  ")}`);
}

async function freiErgebnis(seite: Page): Promise<void> {
  await modus(seite, "frei");
  await seite.keyboard.type("asdf jklö");
  await seite.keyboard.press("Escape");
  await dialogOffen(seite, "dialog-ergebnis");
}

async function lektionenDialog(seite: Page): Promise<void> {
  await modus(seite, "lektion");
  await seite.locator("#saetze button", { hasText: "Alle Lektionen …" }).click();
  await dialogOffen(seite, "dialog-wahl");
}

async function einstellungen(seite: Page): Promise<void> {
  await seite.locator("#knopf-einstellungen").click();
  await dialogOffen(seite, "dialog-einstellungen");
}

interface Zustand {
  name: string;
  lokal: Record<string, string>;
  hin: (seite: Page) => Promise<void>;
}

const ZUSTAENDE: Zustand[] = [
  { name: "erster Start", lokal: {}, hin: (s) => s.locator("#kinderwahl").waitFor({ state: "visible" }) },
  { name: "Kinderwahl", lokal: ZWEI_KINDER, hin: (s) => s.locator(".kind-karte").nth(1).waitFor() },
  {
    name: "Kind löschen",
    lokal: ZWEI_KINDER,
    hin: async (s) => {
      await s.locator(".kind-loeschen").nth(1).click();
      await dialogOffen(s, "dialog-kind-loeschen");
    },
  },
  { name: "Startseite", lokal: EIN_KIND, hin: (s) => s.locator("#startseite .start-weg").waitFor() },
  { name: "freies Üben", lokal: EIN_KIND, hin: (s) => modus(s, "frei") },
  { name: "Lektionen", lokal: EIN_KIND, hin: (s) => modus(s, "lektion") },
  { name: "Abschrift", lokal: EIN_KIND, hin: (s) => modus(s, "abschrift") },
  { name: "Ergebnis", lokal: EIN_KIND, hin: freiErgebnis },
  { name: "Wahl der Lektionen", lokal: EIN_KIND, hin: lektionenDialog },
  {
    name: "Wahl der Vorlagen",
    lokal: EIN_KIND,
    hin: async (s) => {
      await modus(s, "abschrift");
      await s.locator("#saetze button", { hasText: "Alle Vorlagen …" }).click();
      await dialogOffen(s, "dialog-wahl");
    },
  },
  {
    name: "eigener Text",
    lokal: EIN_KIND,
    hin: async (s) => {
      await lektionenDialog(s);
      await s.locator("#wahl-gitter button").last().click();
      await dialogOffen(s, "dialog-eigener");
    },
  },
  { name: "Einstellungen", lokal: EIN_KIND, hin: einstellungen },
  {
    name: "Zahlen löschen",
    lokal: EIN_KIND,
    hin: async (s) => {
      await einstellungen(s);
      await s.locator("#knopf-vergessen").click();
      await dialogOffen(s, "dialog-zahlen-loeschen");
    },
  },
];

describe("axe finds nothing serious", () => {
  it.each(ZUSTAENDE)("$name", async ({ name, lokal, hin }) => {
    const seite = await h.oeffnen({ lokal });
    await hin(seite);
    const befunde = await axePruefen(seite);
    alleBefunde.set(name, befunde);
    await h.bildschirmfoto(seite, "zugang-" + name.replace(/\s+/g, "-"));
    expect(befundText(unzulaessig(befunde))).toBe("");
  });
});

describe("start page by keyboard", () => {
  it("reaches tabs, continue button, every station and both cards in order, and Enter continues", async () => {
    const seite = await startseite();
    const weg = await tabBis(seite, ".start-modus:last-of-type");
    const reihe = weg.map((w) => w.replace(/ «.*/, ""));
    expect(reihe.slice(0, 7)).toEqual([
      "button#knopf-start.rubrik.start-rubrik.an",
      "button.rubrik",
      "button.rubrik",
      "button.rubrik",
      "button#knopf-einstellungen.rubrik.zahnrad",
      "button.start-weiter",
      "button.start-station-knopf",
    ]);
    expect(reihe.filter((w) => w === "button.start-station-knopf")).toHaveLength(17);
    expect(reihe.slice(-2)).toEqual(["button.start-modus", "button.start-modus"]);

    await tabBis(seite, ".start-weiter", "Shift+Tab");
    await seite.keyboard.press("Enter");
    await seite.locator("main.buehne").waitFor({ state: "visible" });
    expect(await seite.locator(".rubrik.an").getAttribute("data-modus")).toBe("lektion");
    expect(await fokus(seite)).toMatch(/^textarea#eingabe/);
  });

  it.each([
    ["a station with Space", ".start-station-knopf[title='r und u']", " ", "lektion", "Lektion 3 von 17"],
    ["the free card with Enter", ".start-modus:first-of-type", "Enter", "frei", ""],
    ["the copy card with Space", ".start-modus:last-of-type", " ", "abschrift", "Vorlage 1 von"],
  ])("opens %s", async (_, selektor, taste, erwartet, zeile) => {
    const seite = await startseite();
    await tabBis(seite, selektor);
    await seite.keyboard.press(taste);
    await seite.locator("main.buehne").waitFor({ state: "visible" });
    expect(await seite.locator(".rubrik.an").getAttribute("data-modus")).toBe(erwartet);
    expect(await seite.locator("#saetze").textContent()).toContain(zeile);
    expect(await fokus(seite)).toMatch(/^textarea#eingabe/);
  });
});

describe("practice screen by keyboard", () => {
  it("keeps Tab in the sheet, lets Shift+Tab out backwards and reaches every control around it", async () => {
    const seite = await startseite();
    await modus(seite, "lektion");
    expect(await fokus(seite)).toMatch(/^textarea#eingabe/);
    await seite.keyboard.press("Tab");
    await seite.keyboard.press("Tab");
    expect(await fokus(seite)).toMatch(/^textarea#eingabe/);
    expect(await seite.locator("#zeilen .getippt, #zeilen .falsch").count()).toBe(0);

    // Backwards: the monster first, then the header's gear and tabs.
    await seite.keyboard.press("Shift+Tab");
    expect(await fokus(seite)).toMatch(/^button#mumpel-knopf/);
    await seite.keyboard.press("Shift+Tab");
    expect(await fokus(seite)).toMatch(/^button#knopf-einstellungen/);
    // Past the page's start the walk comes round to the controls under the sheet.
    const weg = await tabBis(seite, "#knopf-fertig", "Shift+Tab");
    expect(weg.join("\n")).toContain("button.rubrik.an «Lektionen»");
    const rest = await tabBis(seite, "#saetze .pfeil[title='Vorige Lektion']", "Shift+Tab");
    expect(rest.map((w) => w.replace(/^button[^«]*/, ""))).toEqual([
      "«Tastatur ausblenden»",
      "«Alle Lektionen …»",
      "«Nächste Lektion»",
      "«Vorige Lektion»",
    ]);
  });

  it("steps lessons with Enter and Space on the arrows and toggles the keyboard", async () => {
    const seite = await startseite();
    await modus(seite, "lektion");
    await tabBis(seite, "#saetze .pfeil[title='Nächste Lektion']", "Shift+Tab");
    await seite.keyboard.press("Enter");
    expect(await seite.locator("#saetze").textContent()).toContain("Lektion 2 von 17");
    expect(await fokus(seite)).toMatch(/^textarea#eingabe/);
    await tabBis(seite, "#saetze .pfeil[title='Vorige Lektion']", "Shift+Tab");
    await seite.keyboard.press(" ");
    expect(await seite.locator("#saetze").textContent()).toContain("Lektion 1 von 17");

    await tabBis(seite, ".tastatur-schalter", "Shift+Tab");
    await seite.keyboard.press(" ");
    const schalter = seite.locator(".tastatur-schalter");
    expect(await schalter.textContent()).toBe("Tastatur einblenden");
    expect(await schalter.getAttribute("aria-pressed")).toBe("false");
    expect(await seite.locator(".tastatur-feld").getAttribute("class")).toContain("verborgen");
    expect(await fokus(seite)).toMatch(/^textarea#eingabe/);
  });

  it("switches modes with the tabs, clears the sheet, opens the settings with the gear and evaluates with Fertig", async () => {
    const seite = await startseite();
    await modus(seite, "lektion");
    await tabBis(seite, ".rubrik[data-modus='frei']", "Shift+Tab");
    await seite.keyboard.press(" ");
    expect(await seite.locator(".rubrik.an").getAttribute("data-modus")).toBe("frei");
    expect(await fokus(seite)).toMatch(/^textarea#eingabe/);
    await seite.keyboard.type("öö");
    expect(await seite.textContent("#zeilen")).toBe("öö");
    await tabBis(seite, "#knopf-leeren", "Shift+Tab");
    await seite.keyboard.press("Enter");
    expect(await seite.textContent("#zeilen")).not.toContain("öö");
    expect(await fokus(seite)).toMatch(/^textarea#eingabe/);

    await tabBis(seite, "#knopf-einstellungen", "Shift+Tab");
    await seite.keyboard.press("Enter");
    await dialogOffen(seite, "dialog-einstellungen");
    await seite.keyboard.press("Escape");
    await dialogZu(seite, "dialog-einstellungen");
    expect(await fokus(seite)).toMatch(/^textarea#eingabe/);

    await seite.keyboard.type("asdf");
    await tabBis(seite, "#knopf-fertig", "Shift+Tab");
    await seite.keyboard.press("Enter");
    await dialogOffen(seite, "dialog-ergebnis");
  });

  it("lets the result dialog hold the focus for a second, then closes it with Enter on its button", async () => {
    const seite = await startseite();
    await freiErgebnis(seite);
    expect(await fokus(seite)).toMatch(/^dialog#dialog-ergebnis/);
    // A key typed at once closes nothing.
    await seite.keyboard.press("Enter");
    expect(await seite.evaluate(() => (document.getElementById("dialog-ergebnis") as HTMLDialogElement).open)).toBe(true);
    await seite.waitForFunction(() => document.activeElement?.textContent === "Weiter üben", undefined, { timeout: 3000 });
    await seite.keyboard.press("Enter");
    await dialogZu(seite, "dialog-ergebnis");
    expect(await fokus(seite)).toMatch(/^textarea#eingabe/);
  });
});

describe("dialogs by keyboard", () => {
  it("opens the lesson choice with Enter, closes it with Escape, then picks a lesson with Tab and Enter", async () => {
    const seite = await startseite();
    await modus(seite, "lektion");
    await tabBis(seite, "#saetze .satz:not(.pfeil)", "Shift+Tab");
    await seite.keyboard.press("Enter");
    await dialogOffen(seite, "dialog-wahl");
    await seite.keyboard.press("Escape");
    await dialogZu(seite, "dialog-wahl");
    expect(await fokus(seite)).toMatch(/^textarea#eingabe/);
    expect(await seite.locator("#saetze").textContent()).toContain("Lektion 1 von 17");

    await tabBis(seite, "#saetze .satz:not(.pfeil)", "Shift+Tab");
    await seite.keyboard.press(" ");
    await dialogOffen(seite, "dialog-wahl");
    expect(await fokusPasst(seite, "#dialog-wahl *")).toBe(true);
    await tabBis(seite, "#wahl-gitter .satz:nth-child(4)");
    await seite.keyboard.press("Enter");
    await dialogZu(seite, "dialog-wahl");
    expect(await seite.locator("#saetze").textContent()).toContain("Lektion 4 von 17");
    expect(await fokus(seite)).toMatch(/^textarea#eingabe/);
  });

  it("reaches the own-text dialog through the choice grid and closes it with Escape", async () => {
    const seite = await startseite();
    await modus(seite, "lektion");
    await tabBis(seite, "#saetze .satz:not(.pfeil)", "Shift+Tab");
    await seite.keyboard.press("Enter");
    await dialogOffen(seite, "dialog-wahl");
    await tabBis(seite, "#wahl-gitter .satz:last-child");
    await seite.keyboard.press("Enter");
    await dialogOffen(seite, "dialog-eigener");
    await dialogZu(seite, "dialog-wahl");
    // Title, file, text and the menu are all in reach.
    const weg = await tabBis(seite, "#eigener-nehmen");
    expect(weg.join("\n")).toMatch(/#eigener-text/);
    await seite.keyboard.press("Escape");
    await dialogZu(seite, "dialog-eigener");
    expect(await fokus(seite)).toMatch(/^textarea#eingabe/);
  });

  it("walks the settings by Tab, opens the delete-numbers question and answers it with Escape", async () => {
    const seite = await startseite();
    await modus(seite, "frei");
    await tabBis(seite, "#knopf-einstellungen", "Shift+Tab");
    await seite.keyboard.press(" ");
    await dialogOffen(seite, "dialog-einstellungen");
    // A closed group opens from its summary with Enter and shows its fields.
    await tabBis(seite, "#dialog-einstellungen details:not([open]) > summary");
    await seite.keyboard.press("Enter");
    expect(await seite.evaluate(() => document.activeElement?.parentElement?.hasAttribute("open"))).toBe(true);

    await tabBis(seite, "#knopf-vergessen", "Shift+Tab");
    await seite.keyboard.press("Enter");
    await dialogOffen(seite, "dialog-zahlen-loeschen");
    expect(await fokus(seite)).toMatch(/«Abbrechen»/);
    await seite.keyboard.press("Escape");
    await dialogZu(seite, "dialog-zahlen-loeschen");
    expect(await fokus(seite)).toMatch(/^button#knopf-vergessen/);
    expect(await seite.evaluate(() => (document.getElementById("dialog-einstellungen") as HTMLDialogElement).open)).toBe(true);
  });

  it("asks before deleting a child in the chooser and opens the other child, all by keyboard", async () => {
    const seite = await h.oeffnen({ lokal: ZWEI_KINDER });
    await seite.locator("#kinderwahl").waitFor({ state: "visible" });
    await tabBis(seite, ".kind-loeschen[aria-label='Tom löschen']");
    await seite.keyboard.press("Enter");
    await dialogOffen(seite, "dialog-kind-loeschen");
    expect(await fokus(seite)).toMatch(/«Abbrechen»/);
    await seite.keyboard.press("Escape");
    await dialogZu(seite, "dialog-kind-loeschen");
    expect(await fokus(seite)).toMatch(/«Tom löschen»/);
    expect(await seite.locator(".kind-karte").count()).toBe(2);
    await tabBis(seite, ".kind-knopf", "Shift+Tab");
    await seite.keyboard.press("Enter");
    await seite.locator("#startseite").waitFor({ state: "visible" });
    expect(await seite.locator("#kinderwahl").isHidden()).toBe(true);
  });
});

describe("chooser by keyboard", () => {
  // The chooser covers the whole window: whatever lies under it must be out of the Tab order,
  // or the focus disappears behind it.
  it.each([
    ["at the very first start", {}],
    ["with two children", ZWEI_KINDER],
  ])("keeps Tab inside the chooser %s", async (_, lokal) => {
    const seite = await h.oeffnen({ lokal });
    await seite.locator("#kinderwahl").waitFor({ state: "visible" });
    const draussen: string[] = [];
    for (let i = 0; i < 8; i++) {
      await seite.keyboard.press("Tab");
      if (!(await fokusPasst(seite, "#kinderwahl *"))) draussen.push(await fokus(seite));
    }
    expect(draussen.filter((w) => w !== "body")).toEqual([]);
  });
});

describe("focus rings", () => {
  // A 3 px ink outline 3 px away, checked on the style and seen in the pictures; the monster's
  // sits further out around its picture.
  async function ringPruefen(seite: Page, selektor: string, bild: string, abstand = "3px"): Promise<void> {
    await h.bildschirmfoto(seite, "fokus-" + bild);
    const ring = await seite.evaluate((s) => {
      const aktiv = document.activeElement as Element;
      const stil = getComputedStyle(aktiv);
      return [aktiv.matches(s), stil.outlineStyle, stil.outlineWidth, stil.outlineOffset, stil.outlineColor];
    }, selektor);
    expect(ring).toEqual([true, "solid", "3px", abstand, "rgb(22, 32, 60)"]);
  }

  it("shows on the tab, the continue button, a station and a card of the start page", async () => {
    const seite = await startseite();
    for (const [selektor, bild] of [
      ["#knopf-start", "reiter"],
      [".start-weiter", "weiter"],
      [".start-station-knopf", "station"],
      [".start-modus", "karte"],
    ] as const) {
      await tabBis(seite, selektor);
      await ringPruefen(seite, selektor, bild);
    }
  });

  it("shows on the monster, an arrow and Fertig, and inside the choice and settings dialogs", async () => {
    const seite = await startseite();
    await modus(seite, "lektion");
    for (const [selektor, bild, abstand] of [
      ["#mumpel-knopf", "mumpel", "6px"],
      ["#knopf-fertig", "fertig", "3px"],
      ["#saetze .pfeil", "pfeil", "3px"],
    ] as const) {
      await tabBis(seite, selektor, "Shift+Tab");
      await ringPruefen(seite, selektor, bild, abstand);
    }
    await tabBis(seite, "#saetze .satz:not(.pfeil)");
    await seite.keyboard.press("Enter");
    await dialogOffen(seite, "dialog-wahl");
    await tabBis(seite, "#wahl-gitter .satz:nth-child(3)");
    await ringPruefen(seite, "#wahl-gitter .satz", "wahl");
    await seite.keyboard.press("Escape");
    await dialogZu(seite, "dialog-wahl");

    await tabBis(seite, "#knopf-einstellungen", "Shift+Tab");
    await seite.keyboard.press("Enter");
    await dialogOffen(seite, "dialog-einstellungen");
    await tabBis(seite, "#dialog-einstellungen summary");
    await ringPruefen(seite, "summary", "einstellungen");
  });
});
