// Keyboard input, the own-text dialog and the delete-numbers dialog in headless Chromium,
// driven through real key, pointer and clipboard events on the built page.
import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { EIN_KIND, KIND_ID, harnessFuerDatei, kindOeffnen, kindSchluessel, speicherLesen } from "./harness.js";
import { NachgebildeterDienst } from "./host-nachbildung.js";

const h = harnessFuerDatei();

const ID = KIND_ID;
const KINDER = EIN_KIND["klackerlo:kinder:v1"] ?? "";

/** Opens the page for the one child "Lea" with these records and, if given, opens a mode. */
function oeffnen(records: Record<string, string> = {}, modus?: "frei" | "lektion" | "abschrift"): Promise<Page> {
  return kindOeffnen(h, records, modus);
}

async function gespeichert(seite: Page, name: string): Promise<string | null> {
  return (await speicherLesen(seite)).lokal[kindSchluessel(name)] ?? null;
}

function fokus(seite: Page): Promise<string> {
  return seite.evaluate(() => document.activeElement?.id ?? "");
}

function blatt(seite: Page): Promise<string | null> {
  return seite.textContent("#zeilen");
}

function offen(seite: Page, id: string): Promise<boolean> {
  return seite.evaluate((d) => (document.getElementById(d) as HTMLDialogElement).open, id);
}

describe("hidden input", () => {
  it("types what the keyboard produces: Enter a newline, a paste each character, a dead key once", async () => {
    const seite = await oeffnen({}, "frei");
    expect(await fokus(seite)).toBe("eingabe");
    await seite.keyboard.type("Aä");
    await seite.keyboard.press("Enter");
    await seite.keyboard.press("Tab");
    expect(await fokus(seite)).toBe("eingabe");
    expect(await blatt(seite)).toBe("Aä\n");

    await seite.context().grantPermissions(["clipboard-read", "clipboard-write"], { origin: h.adresse });
    await seite.evaluate(() => navigator.clipboard.writeText("abc"));
    await seite.keyboard.press("Control+V");
    await seite.waitForFunction(() => document.getElementById("zeilen")?.textContent === "Aä\nabc");
    expect(await seite.textContent("#wert-2")).toBe("6");

    // A dead key as Chromium reports it: "´" while composing, then "é" when it is finished.
    const cdp = await seite.context().newCDPSession(seite);
    await cdp.send("Input.imeSetComposition", { text: "´", selectionStart: 1, selectionEnd: 1 });
    await cdp.send("Input.imeSetComposition", { text: "é", selectionStart: 1, selectionEnd: 1 });
    expect(await blatt(seite)).toBe("Aä\nabc");
    await cdp.send("Input.insertText", { text: "é" });
    expect(await blatt(seite)).toBe("Aä\nabcé");

    // The order WebKit may use: the finished text inside the composition, and once more after it.
    await seite.evaluate(() => {
      const feld = document.getElementById("eingabe") as HTMLTextAreaElement;
      const eingabe = (inputType: string, data: string, isComposing: boolean): boolean =>
        feld.dispatchEvent(new InputEvent("beforeinput", { inputType, data, isComposing, cancelable: true }));
      feld.dispatchEvent(new CompositionEvent("compositionstart", { data: "" }));
      eingabe("insertCompositionText", "^", true);
      eingabe("deleteCompositionText", "", true);
      eingabe("insertFromComposition", "^", true);
      feld.dispatchEvent(new CompositionEvent("compositionend", { data: "^" }));
      eingabe("insertText", "^", false);
    });
    expect(await blatt(seite)).toBe("Aä\nabcé^");
    await seite.keyboard.press("Backspace");

    await seite.keyboard.press("Backspace");
    await seite.keyboard.press("Control+Backspace");
    expect(await blatt(seite)).toBe("Aä\nab");
    expect(await seite.textContent("#wert-3")).toBe("3");
    expect(await seite.inputValue("#eingabe")).toBe("");
  });

  it("forwards Escape only on the practice screen with no dialog open", async () => {
    const seite = await oeffnen();
    await seite.keyboard.press("Escape");
    expect(await seite.locator("#startseite").isVisible()).toBe(true);

    await seite.locator('.rubrik[data-modus="frei"]').click();
    await seite.keyboard.type("abc");
    await seite.locator("#knopf-einstellungen").click();
    expect(await offen(seite, "dialog-einstellungen")).toBe(true);
    await seite.keyboard.press("Escape");
    expect(await offen(seite, "dialog-einstellungen")).toBe(false);
    expect(await offen(seite, "dialog-ergebnis")).toBe(false);
    expect(await blatt(seite)).toBe("abc");

    // The settings dialog gave the focus back; now Escape evaluates the sheet.
    expect(await fokus(seite)).toBe("eingabe");
    await seite.keyboard.press("Escape");
    expect(await offen(seite, "dialog-ergebnis")).toBe(true);
    // In the result's first second Escape does not close it; afterwards it does.
    await seite.keyboard.press("Escape");
    expect(await offen(seite, "dialog-ergebnis")).toBe(true);
    await seite.waitForTimeout(1100);
    await seite.keyboard.press("Escape");
    expect(await offen(seite, "dialog-ergebnis")).toBe(false);
    expect(await offen(seite, "dialog-einstellungen")).toBe(false);
  });

  it("keeps the focus on desktops, but lets Shift+Tab and buttons take it", async () => {
    const seite = await oeffnen({}, "frei");
    await seite.locator("#mumpel-knopf").click();
    await seite.waitForTimeout(50);
    expect(await fokus(seite)).toBe("mumpel-knopf");

    await seite.mouse.click(5, 500);
    await seite.waitForTimeout(50);
    expect(await fokus(seite)).toBe("eingabe");

    // A stop before the sheet that is no button: the focus keeper would take it back at once.
    await seite.evaluate(() => {
      const halt = document.createElement("div");
      halt.id = "halt";
      halt.tabIndex = 0;
      document.getElementById("blatt")?.before(halt);
    });
    await seite.keyboard.press("Shift+Tab");
    await seite.waitForTimeout(50);
    expect(await fokus(seite)).toBe("halt");

    const box = await seite.locator("#blatt").boundingBox();
    if (box == null) throw new Error("Blatt ohne Fläche");
    await seite.mouse.click(box.x + box.width - 20, box.y + box.height - 20);
    await seite.waitForTimeout(50);
    expect(await fokus(seite)).toBe("eingabe");
    await seite.keyboard.type("x");
    expect(await blatt(seite)).toBe("x");

    // Leaving the focus on the page itself (no button) gets it pulled back.
    await seite.evaluate(() => (document.getElementById("halt") as HTMLElement).focus());
    await seite.waitForTimeout(50);
    expect(await fokus(seite)).toBe("eingabe");
  });

  it("shows the Caps Lock hint after three letters with it on and hides it with it off", async () => {
    const seite = await oeffnen({}, "frei");
    const fuss = await seite.textContent("#blatt-fuss");
    // Chromium's automation cannot press Caps Lock; the letters come with its state set.
    const taste = (key: string, an: boolean): Promise<void> =>
      seite.evaluate(
        ([k, a]) => {
          const feld = document.getElementById("eingabe");
          feld?.dispatchEvent(new KeyboardEvent("keydown", { key: k, modifierCapsLock: a, bubbles: true }));
        },
        [key, an] as const,
      );
    await taste("A", true);
    await taste("1", true);
    await taste("B", true);
    expect(await seite.textContent("#blatt-fuss")).toBe(fuss);
    await taste("C", true);
    expect(await seite.textContent("#blatt-fuss")).toBe("Die Feststelltaste ist an.");
    await taste("D", true);
    await taste("d", false);
    expect(await seite.textContent("#blatt-fuss")).toBe(fuss);
  });
});

// A tablet without a keyboard: no fine pointer, touch points, and a visible part of the page
// that the test shrinks as a virtual keyboard would. Every fetched recording is noted.
function tablet(): void {
  Object.defineProperty(Navigator.prototype, "maxTouchPoints", { get: () => 5 });
  const echt = window.matchMedia.bind(window);
  window.matchMedia = (abfrage: string): MediaQueryList =>
    abfrage === "(hover: hover) and (pointer: fine)"
      ? Object.defineProperty(echt(abfrage), "matches", { value: false })
      : echt(abfrage);
  const ansicht = new EventTarget();
  let hoehe = window.innerHeight;
  Object.defineProperty(ansicht, "height", { get: () => hoehe });
  Object.defineProperty(window, "visualViewport", { get: () => ansicht });
  const w = window as unknown as { ansichtHoehe: (h: number) => void; aufnahmen: string[] };
  w.ansichtHoehe = (h) => {
    hoehe = h;
    ansicht.dispatchEvent(new Event("resize"));
  };
  w.aufnahmen = [];
  const holen = window.fetch.bind(window);
  window.fetch = (adresse, ...rest) => {
    w.aufnahmen.push(String(adresse));
    return holen(adresse, ...rest);
  };
}

describe("touch device", () => {
  it("turns the virtual keyboard away and says so, spoken only the first time", async () => {
    const seite = await h.oeffnen({
      lokal: { "klackerlo:kinder:v1": KINDER },
      kontext: async (k) => {
        await k.addInitScript(tablet);
      },
    });
    await seite.locator("#startseite").waitFor({ state: "visible" });
    await seite.locator('.rubrik[data-modus="frei"]').click();
    const hoehe = (h: number): Promise<void> =>
      seite.evaluate((x) => (window as unknown as { ansichtHoehe: (h: number) => void }).ansichtHoehe(x), h);
    const gesprochen = (): Promise<number> =>
      seite.evaluate(
        () => (window as unknown as { aufnahmen: string[] }).aufnahmen.filter((a) => a.endsWith("/keine-tastatur.mp3")).length,
      );

    // No focus keeping: a button keeps it, and so does the page itself.
    await seite.mouse.click(5, 500);
    await seite.waitForTimeout(50);
    expect(await fokus(seite)).toBe("");

    const box = await seite.locator("#blatt").boundingBox();
    if (box == null) throw new Error("Blatt ohne Fläche");
    for (const _mal of [1, 2]) {
      await seite.mouse.click(box.x + 40, box.y + 40);
      expect(await fokus(seite)).toBe("eingabe");
      await hoehe(700);
      expect(await fokus(seite)).toBe("eingabe");
      await hoehe(600);
      expect(await fokus(seite)).toBe("");
      expect(await seite.textContent("#mumpel-satz")).toBe(
        "Ohne echte Tastatur geht das nicht. Schließ eine an, dann tippen wir los.",
      );
      expect(await seite.textContent("#mumpel-grund")).toBe("eine Tastatur mit Kabel oder Bluetooth");
      expect(await gesprochen()).toBe(1);
      await hoehe(820);
      await seite.evaluate(() => {
        const satz = document.getElementById("mumpel-satz");
        if (satz != null) satz.textContent = "";
      });
    }
  });
});

// The own-text dialog opens from the choice dialog's last entry.
async function eigeneOeffnen(seite: Page): Promise<void> {
  await seite.locator("#saetze button", { hasText: /^Alle (Vorlagen|Lektionen) …$/ }).click();
  await seite.locator("#wahl-gitter button", { hasText: "+ Eigener Text" }).click();
  await seite.locator("#dialog-eigener").waitFor({ state: "visible" });
}

async function eigeneTexte(seite: Page): Promise<Array<{ id: string; titel: string; text: string }>> {
  return JSON.parse((await gespeichert(seite, "eigenetexte")) ?? "[]") as Array<{ id: string; titel: string; text: string }>;
}

describe("own-text dialog", () => {
  it("saves a cleaned text in the copy mode as the current copy text, its title as plain text", async () => {
    const seite = await oeffnen({}, "abschrift");
    await eigeneOeffnen(seite);
    expect(await seite.textContent("#eigener-erklaerung")).toContain("Er bleibt in diesem Browser");
    expect(await seite.textContent("#eigener-liste")).toBe("Noch keine eigenen Texte gespeichert.");
    await seite.fill("#eigener-titel", "<b>Fett</b>");
    await seite.fill("#eigener-text", "  \u201EHallo\u201C \u2013 sagte sie\u2026 5 \u20AC  ");
    expect(await seite.textContent("#eigener-hinweis")).toBe(
      "26 Zeichen · 4 nicht tippbare Zeichen werden ersetzt (typografische Anführungszeichen, Gedankenstriche und Ähnliches)",
    );
    expect(await seite.textContent("#eigener-warnung")).toBe(
      "Diese Zeichen bleiben untippbar und würden als Fehler zählen: \u20AC",
    );
    await h.bildschirmfoto(seite, "eigener-text-dialog");
    await seite.locator("#eigener-nehmen").click();
    expect(await offen(seite, "dialog-eigener")).toBe(false);

    expect(await eigeneTexte(seite)).toEqual([{ id: "eigen-1", titel: "<b>Fett</b>", text: '"Hallo" - sagte sie... 5 \u20AC' }]);
    expect(await gespeichert(seite, "abschrifttext")).toBe("eigen-1");
    expect(await seite.textContent("#blatt-fuss b")).toBe("<b>Fett</b>");
    expect(await seite.locator("#saetze").textContent()).toContain("<b>Fett</b>");
    expect(await seite.locator("#saetze b b, #blatt-fuss b b").count()).toBe(0);
    expect((await blatt(seite))?.startsWith('"Hallo" - sagte sie... 5 \u20AC\n"Hallo"')).toBe(true);
    expect(await fokus(seite)).toBe("eingabe");

    await eigeneOeffnen(seite);
    expect(await seite.inputValue("#eigener-text")).toBe("");
    const zeile = seite.locator("#eigener-liste .eigene-zeile");
    expect(await zeile.locator("b").textContent()).toBe("<b>Fett</b>");
    expect(await zeile.locator("small").textContent()).toBe("26 Zeichen");
    expect(await zeile.locator("b b").count()).toBe(0);
  });

  it("refuses a text over 50,000 characters and stays open; closing otherwise saves nothing", async () => {
    const seite = await oeffnen({}, "abschrift");
    await eigeneOeffnen(seite);
    await seite.fill("#eigener-text", "a".repeat(50_001));
    await seite.locator("#eigener-nehmen").click();
    expect(await offen(seite, "dialog-eigener")).toBe(true);
    expect(await seite.textContent("#eigener-warnung")).toBe(
      "Der Text ist zu lang: 50.001 Zeichen. Höchstens 50.000 Zeichen passen hinein.",
    );
    expect(await gespeichert(seite, "eigenetexte")).toBeNull();

    // Still usable: Escape closes without saving, also with a text that would fit.
    await seite.fill("#eigener-text", "Ein kurzer Text");
    expect(await seite.locator("#eigener-warnung").isHidden()).toBe(true);
    await seite.keyboard.press("Escape");
    expect(await offen(seite, "dialog-eigener")).toBe(false);
    expect(await gespeichert(seite, "eigenetexte")).toBeNull();
    expect(await fokus(seite)).toBe("eingabe");

    // Only soft hyphens and zero-width spaces clean to nothing: nothing is saved.
    await eigeneOeffnen(seite);
    await seite.fill("#eigener-text", "\u00AD\u200B\u00AD");
    await seite.locator("#eigener-nehmen").click();
    expect(await offen(seite, "dialog-eigener")).toBe(false);
    expect(await gespeichert(seite, "eigenetexte")).toBeNull();
  });

  it("loads a text file, refuses one with a NUL character, and practises the text as a lesson", async () => {
    const seite = await oeffnen({}, "lektion");
    await eigeneOeffnen(seite);
    await seite.fill("#eigener-text", "vorher");
    await seite.setInputFiles("#eigener-datei", {
      name: "bild.txt",
      mimeType: "text/plain",
      buffer: Buffer.from([0x48, 0x00, 0x49]),
    });
    await seite.locator("#eigener-warnung").waitFor({ state: "visible" });
    expect(await seite.textContent("#eigener-warnung")).toBe(
      "Das sieht nicht nach einer Textdatei aus. Speicher sie als .txt und versuch es noch einmal.",
    );
    expect(await seite.inputValue("#eigener-text")).toBe("vorher");
    expect(await seite.inputValue("#eigener-titel")).toBe("");

    await seite.setInputFiles("#eigener-datei", {
      name: "Mein Text.TXT",
      mimeType: "text/plain",
      buffer: Buffer.from("Öl ist\r\nzäh", "utf8"),
    });
    await seite.waitForFunction(() => (document.getElementById("eigener-titel") as HTMLInputElement).value !== "");
    expect(await seite.inputValue("#eigener-titel")).toBe("Mein Text");
    // The field itself turns the file's Windows line end into a line feed.
    expect(await seite.inputValue("#eigener-text")).toBe("Öl ist\nzäh");
    expect(await seite.textContent("#eigener-hinweis")).toBe("10 Zeichen");
    expect(await seite.locator("#eigener-warnung").isHidden()).toBe(true);
    await seite.locator("#eigener-nehmen").click();

    // The dialog's close event, which takes the text, comes in a task after the click.
    await expect.poll(() => eigeneTexte(seite)).toEqual([{ id: "eigen-1", titel: "Mein Text", text: "Öl ist\nzäh" }]);
    expect(await blatt(seite)).toBe("Öl ist\nzäh");
    expect(await seite.textContent("#saetze")).toContain("Eigener Text");
    expect(await fokus(seite)).toBe("eingabe");
  });

  it("deletes a saved text only after a yes, from the list and the choice row", async () => {
    const texte = JSON.stringify([
      { id: "eigen-1", titel: "Erster", text: "eins" },
      { id: "eigen-2", titel: "Zweiter", text: "zwei" },
    ]);
    const seite = await oeffnen({ eigenetexte: texte }, "abschrift");
    await eigeneOeffnen(seite);
    const fragen: string[] = [];
    let antwort = false;
    seite.on("dialog", (frage) => {
      fragen.push(frage.message());
      void (antwort ? frage.accept() : frage.dismiss());
    });
    const loeschen = seite.locator(".eigene-zeile", { hasText: "Zweiter" }).getByRole("button", { name: "löschen" });
    await loeschen.click();
    expect(fragen).toEqual(["\u201EZweiter\u201C löschen?"]);
    expect(await seite.locator(".eigene-zeile").count()).toBe(2);

    antwort = true;
    await loeschen.click();
    expect(await seite.locator(".eigene-zeile b").allTextContents()).toEqual(["Erster"]);
    expect((await eigeneTexte(seite)).map((t) => t.id)).toEqual(["eigen-1"]);

    // "üben" makes it the copy text and closes the dialog without saving anything new.
    await seite.locator(".eigene-zeile").getByRole("button", { name: "üben" }).click();
    expect(await offen(seite, "dialog-eigener")).toBe(false);
    expect(await gespeichert(seite, "abschrifttext")).toBe("eigen-1");
    expect(await seite.textContent("#saetze")).toContain("Vorlage 31 von 31");
  });
});

const ZAHLEN = {
  statistik: '{"zeichen":{"a":{"gesamt":40,"fehler":2}}}',
  tempo: "{}",
  fortschritt: '{"grund":{"besteApm":120,"besteGenauigkeit":0.98,"laeufe":30,"geschafft":true}}',
  wachstum: '{"abgeholt":2}',
  "rekord-apm": "120",
  verlauf: '{"tage":{"2026-12-01":{"grund":[1,60000,100,2,100,null]}},"monate":{},"geschafft":{"grund":"2026-12-01"}}',
};
const BEHALTEN = {
  einstellungen: '{"groesse":1.4}',
  eigenetexte: JSON.stringify([{ id: "eigen-1", titel: "Mein", text: "mein Text" }]),
  modus: "lektion",
};

async function zahlenLoeschenOeffnen(seite: Page): Promise<void> {
  await seite.locator("#knopf-einstellungen").click();
  await seite.locator("#knopf-vergessen").click();
  await seite.locator("#dialog-zahlen-loeschen").waitFor({ state: "visible" });
}

describe("deleting the numbers", () => {
  it("asks first, then deletes the numbers only, and Mumpel starts again at the first stage", async () => {
    const seite = await oeffnen({ ...ZAHLEN, ...BEHALTEN });
    expect(await seite.getAttribute("#mumpel-bild", "src")).toBe("/mumpel/stufe-2.webp");
    await zahlenLoeschenOeffnen(seite);
    expect(await seite.textContent("#zahlen-loeschen-text")).toBe(
      "Alle Zahlen von Lea werden gelöscht, und Mumpel fängt wieder klein an. Das lässt sich nicht rückgängig machen.",
    );
    expect(await seite.evaluate(() => (document.activeElement as HTMLButtonElement | null)?.value)).toBe("abbrechen");
    await seite.keyboard.press("Escape");
    expect(await offen(seite, "dialog-zahlen-loeschen")).toBe(false);
    expect(await offen(seite, "dialog-einstellungen")).toBe(true);
    expect(await gespeichert(seite, "statistik")).toBe(ZAHLEN.statistik);

    // Without a name shown, the question speaks to the child.
    await seite.evaluate(() => {
      const name = document.getElementById("kind-name");
      if (name != null) name.textContent = " ";
    });
    await seite.locator("#knopf-vergessen").click();
    expect(await seite.textContent("#zahlen-loeschen-text")).toContain("Alle Zahlen von dir werden gelöscht");
    await Promise.all([seite.waitForEvent("load"), seite.locator('#dialog-zahlen-loeschen button[value="loeschen"]').click()]);
    await seite.locator("#startseite").waitFor({ state: "visible" });

    const lokal = (await speicherLesen(seite)).lokal;
    for (const name of Object.keys(ZAHLEN)) expect(lokal[kindSchluessel(name)], name).toBeUndefined();
    for (const [name, wert] of Object.entries(BEHALTEN)) expect(lokal[kindSchluessel(name)], name).toBe(wert);
    expect(await seite.getAttribute("#mumpel-bild", "src")).toBe("/mumpel/stufe-0.webp");
    expect(await seite.textContent("#kind-name")).toBe("Lea");
  });

  it("inside the host, the child's file holds no numbers after the reload", async () => {
    const dienst = new NachgebildeterDienst();
    dienst.dateien.set("klackerlo.json", JSON.stringify({ "klackerlo:kinder:v1": KINDER }));
    const datei: Record<string, string> = {};
    for (const [name, wert] of Object.entries({ ...ZAHLEN, ...BEHALTEN })) datei[`klackerlo:${name}:v1`] = wert;
    dienst.dateien.set(`kind-${ID}.json`, JSON.stringify(datei));
    const seite = await h.oeffnen({ kontext: (k) => dienst.einbauen(k) });
    await seite.locator("#startseite").waitFor({ state: "visible" });
    expect(await seite.textContent("#eigener-erklaerung")).toContain("Er bleibt auf diesem Gerät");

    // A lesson keystroke leaves unsaved numbers in memory, as a child at work would.
    await seite.locator('.rubrik[data-modus="lektion"]').click();
    await seite.keyboard.type("f");
    await zahlenLoeschenOeffnen(seite);
    await Promise.all([seite.waitForEvent("load"), seite.locator('#dialog-zahlen-loeschen button[value="loeschen"]').click()]);
    await seite.locator("#startseite").waitFor({ state: "visible" });

    const danach = dienst.datei(`kind-${ID}.json`) ?? {};
    for (const name of Object.keys(ZAHLEN)) expect(danach[`klackerlo:${name}:v1`], name).toBeUndefined();
    for (const [name, wert] of Object.entries(BEHALTEN)) expect(danach[`klackerlo:${name}:v1`], name).toBe(wert);
    expect(await seite.getAttribute("#mumpel-bild", "src")).toBe("/mumpel/stufe-0.webp");
  });
});
