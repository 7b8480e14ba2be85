// The text display, the on-screen keyboard and the finger bar on their own in headless
// Chromium: the view modules are bundled into one script for an empty page, so their
// behaviour is checked without the rest of the document.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import type { Page } from "playwright-core";
import { build } from "vite";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type * as Kern from "../../core/index.js";
import type * as Fenster from "../../ui/blatt/fenster.js";
import type * as Tastatur from "../../ui/tastatur/tastatur.dom.js";
import type * as Anzeige from "../../ui/blatt/textanzeige.dom.js";
import { harnessStarten, type Harness } from "./harness.js";
import { LEERE_SEITE } from "./server.js";

type Ansicht = typeof Kern & typeof Fenster & typeof Tastatur & typeof Anzeige;
declare global {
  interface Window {
    Ansicht: Ansicht;
  }
}

// Lines of a fixed font in a low scrolling area, as the sheet has them, so wrapping and
// scrolling happen within a few hundred characters.
const STIL = `
  .zeilen { height: 140px; width: 420px; overflow: auto; }
  .zeile { margin: 0; white-space: pre-wrap; overflow-wrap: anywhere; font: 20px/1.75 monospace; }
`;

async function buendeln(): Promise<string> {
  const wurzel = resolve(import.meta.dirname, "../..");
  const ordner = mkdtempSync(join(tmpdir(), "klackerlo-ansicht-"));
  try {
    const eintrag = join(ordner, "eintrag.ts");
    writeFileSync(
      eintrag,
      ["core/index.ts", "ui/blatt/fenster.ts", "ui/tastatur/tastatur.dom.ts", "ui/blatt/textanzeige.dom.ts"]
        .map((datei) => `export * from ${JSON.stringify(join(wurzel, datei))};`)
        .join("\n"),
    );
    const ergebnis = await build({
      configFile: false,
      root: ordner,
      logLevel: "silent",
      publicDir: false,
      build: { write: false, minify: false, target: "es2022", lib: { entry: eintrag, formats: ["iife"], name: "Ansicht" } },
    });
    const ausgabe = Array.isArray(ergebnis) ? ergebnis[0] : ergebnis;
    if (ausgabe === undefined || !("output" in ausgabe)) throw new Error("Bündeln ohne Ergebnis");
    const stueck = ausgabe.output[0];
    if (stueck.type !== "chunk") throw new Error("Bündeln ohne Skript");
    return stueck.code;
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
}

let h: Harness;
let skript: string;
beforeAll(async () => {
  [h, skript] = await Promise.all([harnessStarten(), buendeln()]);
});
afterAll(async () => {
  await h?.beenden();
});

async function seiteMitAnsicht(): Promise<Page> {
  const seite = await h.oeffnen({ pfad: LEERE_SEITE });
  await seite.addStyleTag({ content: STIL });
  await seite.addScriptTag({ content: skript });
  await seite.evaluate(() => {
    const zeilen = document.createElement("div");
    zeilen.id = "zeilen";
    zeilen.className = "zeilen";
    const tastatur = document.createElement("div");
    tastatur.id = "tastatur";
    const leiste = document.createElement("div");
    leiste.id = "finger-leiste";
    document.body.append(zeilen, tastatur, leiste);
  });
  return seite;
}

let seite: Page;
beforeAll(async () => {
  seite = await seiteMitAnsicht();
});

describe("text display", () => {
  it("draws a window of 3001 characters when position 3000 is a space, and cuts hard without spaces", async () => {
    const laengen = await seite.evaluate(() => {
      const { Lauf, Textanzeige } = window.Ansicht;
      const zeilen = document.getElementById("zeilen") as HTMLElement;
      const anzeige = new Textanzeige(zeilen);
      const ergebnis: number[] = [];
      for (const text of ["x".repeat(3000) + " " + "y".repeat(200), "x".repeat(5000), "kurz und gut"]) {
        anzeige.laufZeigen(new Lauf(text));
        ergebnis.push(zeilen.querySelectorAll(".zeile > .z").length);
      }
      return ergebnis;
    });
    expect(laengen).toEqual([3001, 3000, 12]);
  });

  it("moves the window when the position passes its end minus 800, and again when taking back past its start", async () => {
    const schritte = await seite.evaluate(() => {
      const { Lauf, Textanzeige } = window.Ansicht;
      const zeilen = document.getElementById("zeilen") as HTMLElement;
      const anzeige = new Textanzeige(zeilen);
      const text = "abcdef ".repeat(900);
      const lauf = new Lauf(text);
      anzeige.laufZeigen(lauf);
      // The window's start follows from the current character's place in the paragraph.
      const stand = () => {
        const spans = [...zeilen.querySelectorAll(".z")];
        const dran = zeilen.querySelector(".dran");
        const von = lauf.position - spans.indexOf(dran as Element);
        return { von, anzahl: spans.length, passt: zeilen.textContent === text.slice(von, von + spans.length) };
      };
      const ergebnis = [];
      const erstesAbsatz = zeilen.firstChild;
      while (lauf.position < 2196) {
        lauf.tippe(text[lauf.position] ?? "");
        anzeige.laufAktualisieren(lauf);
      }
      ergebnis.push({ ...stand(), gleicherAbsatz: zeilen.firstChild === erstesAbsatz });
      lauf.tippe(text[lauf.position] ?? "");
      anzeige.laufAktualisieren(lauf);
      ergebnis.push({ ...stand(), gleicherAbsatz: zeilen.firstChild === erstesAbsatz });
      while (lauf.position > 1396) {
        lauf.rueck();
        anzeige.laufAktualisieren(lauf);
      }
      ergebnis.push({ ...stand(), gleicherAbsatz: false });
      const getippt = zeilen.querySelectorAll(".getippt").length;
      return { ergebnis, getippt };
    });
    expect(schritte.ergebnis).toEqual([
      { von: 0, anzahl: 2996, passt: true, gleicherAbsatz: true },
      { von: 1397, anzahl: 2999, passt: true, gleicherAbsatz: false },
      { von: 596, anzahl: 2995, passt: true, gleicherAbsatz: false },
    ]);
    // After the move back every drawn position before the current one is marked as typed.
    expect(schritte.getippt).toBe(800);
  });

  it("marks typed, wrong and current; a wrong keystroke taken back loses its mark; a finished run has no current", async () => {
    const marken = await seite.evaluate(() => {
      const { Lauf, Textanzeige } = window.Ansicht;
      const zeilen = document.getElementById("zeilen") as HTMLElement;
      const anzeige = new Textanzeige(zeilen);
      const lauf = new Lauf("ab c\nd");
      const klassen = () => [...zeilen.querySelectorAll(".z")].map((z) => z.className);
      anzeige.laufZeigen(lauf);
      const ergebnis = [klassen()];
      for (const zeichen of ["a", "x", "y"]) {
        lauf.tippe(zeichen);
        anzeige.laufAktualisieren(lauf);
      }
      ergebnis.push(klassen());
      lauf.rueck();
      anzeige.laufAktualisieren(lauf);
      lauf.rueck();
      anzeige.laufAktualisieren(lauf);
      ergebnis.push(klassen());
      for (const zeichen of ["b", " ", "c", "x", "d"]) {
        lauf.tippe(zeichen);
        anzeige.laufAktualisieren(lauf);
      }
      ergebnis.push(klassen());
      return ergebnis;
    });
    expect(marken).toEqual([
      ["z dran", "z", "z leer", "z", "z leer umbruch", "z"],
      // A letter where the space belongs waits in front of it: the space stays current.
      ["z getippt", "z falsch", "z leer dran", "z", "z leer umbruch", "z"],
      ["z getippt", "z dran", "z leer", "z", "z leer umbruch", "z"],
      // The newline is a character of its own and can be wrong.
      ["z getippt", "z getippt", "z leer getippt", "z getippt", "z leer umbruch falsch", "z getippt"],
    ]);
  });

  it("changes at most four characters per keystroke and never adds or removes any outside a move", async () => {
    const zaehlung = await seite.evaluate(() => {
      const { Lauf, Textanzeige } = window.Ansicht;
      const zeilen = document.getElementById("zeilen") as HTMLElement;
      const anzeige = new Textanzeige(zeilen);
      const text = "Der Hund bellt laut. ".repeat(20);
      const lauf = new Lauf(text);
      anzeige.laufZeigen(lauf);
      const beobachter = new MutationObserver(() => undefined);
      beobachter.observe(zeilen, { subtree: true, attributes: true, childList: true, characterData: true });
      let hoechstens = 0;
      let andere = 0;
      const messen = () => {
        const eintraege = beobachter.takeRecords();
        hoechstens = Math.max(hoechstens, new Set(eintraege.map((e) => e.target)).size);
        andere += eintraege.filter((e) => e.type !== "attributes" || e.attributeName !== "class").length;
      };
      for (let i = 0; i < 120; i++) {
        // Every seventh keystroke is wrong, every eleventh is taken back.
        if (i % 11 === 10) lauf.rueck();
        else lauf.tippe(i % 7 === 3 ? "#" : (text[lauf.position] ?? ""));
        anzeige.laufAktualisieren(lauf);
        messen();
      }
      beobachter.disconnect();
      return { hoechstens, andere };
    });
    expect(zaehlung.andere).toBe(0);
    expect(zaehlung.hoechstens).toBeGreaterThan(0);
    expect(zaehlung.hoechstens).toBeLessThanOrEqual(4);
  });

  it("keeps the current character in view by the margin rule, reading geometry only where a line may end", async () => {
    const ergebnis = await seite.evaluate(() => {
      const { Lauf, Textanzeige, rollZiel } = window.Ansicht;
      const zeilen = document.getElementById("zeilen") as HTMLElement;
      const anzeige = new Textanzeige(zeilen);
      const text = "Mumpel frisst gerne Kekse und Apfelmus. ".repeat(30);
      const lauf = new Lauf(text);
      anzeige.laufZeigen(lauf);
      const original = Element.prototype.getClientRects;
      let lesungen = 0;
      Element.prototype.getClientRects = function (this: Element) {
        lesungen++;
        return original.call(this);
      };
      const fehler: string[] = [];
      let hoechsterStand = 0;
      try {
        while (!lauf.fertig) {
          lauf.tippe(text[lauf.position] ?? "");
          anzeige.laufAktualisieren(lauf);
          const dran = zeilen.querySelector(".dran");
          if (dran == null) continue;
          const box = original.call(dran)[0] as DOMRect;
          const rahmen = zeilen.getBoundingClientRect();
          const lage = {
            oben: box.top - rahmen.top + zeilen.scrollTop,
            hoehe: box.height,
            sichtOben: zeilen.scrollTop,
            sichtHoehe: zeilen.clientHeight,
            inhaltHoehe: zeilen.scrollHeight,
          };
          // Checked afresh after every step: the rule wants no further scrolling (near the end
          // of the content no further than the lines can scroll).
          const regel = rollZiel(lage);
          const ziel = regel == null ? null : Math.min(regel, zeilen.scrollHeight - zeilen.clientHeight);
          if (ziel != null && Math.abs(ziel - zeilen.scrollTop) > 1) fehler.push(lauf.position + ": " + ziel);
          hoechsterStand = Math.max(hoechsterStand, zeilen.scrollTop);
        }
      } finally {
        Element.prototype.getClientRects = original;
      }
      const woerter = text.split(" ").length;
      return { fehler, hoechsterStand, lesungen, woerter, zeichen: text.length, dran: zeilen.querySelectorAll(".dran").length };
    });
    expect(ergebnis.fehler).toEqual([]);
    expect(ergebnis.hoechsterStand).toBeGreaterThan(500);
    // Measured around each space (onto it, off it), not for every letter.
    expect(ergebnis.lesungen).toBeLessThanOrEqual(ergebnis.woerter * 3);
    expect(ergebnis.lesungen).toBeLessThan(ergebnis.zeichen / 2);
    expect(ergebnis.dran).toBe(0);
  });

  it("shows the free sheet with its hint when empty and the text with the caret otherwise", async () => {
    const blaetter = await seite.evaluate(() => {
      const { Textanzeige } = window.Ansicht;
      const zeilen = document.getElementById("zeilen") as HTMLElement;
      const anzeige = new Textanzeige(zeilen);
      const knoten = (k: ChildNode) => (k instanceof Element ? k.className : "#text") + "=" + k.textContent;
      const bild = () => [...zeilen.children].map((z) => [z.className, ...[...z.childNodes].map(knoten)]);
      anzeige.blattZeigen("");
      const leer = bild();
      const text = "Hallo\nWelt ".repeat(40);
      anzeige.blattZeigen(text);
      const voll = bild();
      const unten = zeilen.scrollTop > 0 && zeilen.scrollTop + zeilen.clientHeight >= zeilen.scrollHeight - 1;
      return { leer, voll: JSON.stringify(voll) === JSON.stringify([["zeile frei", "#text=" + text, "marke-schreib="]]), unten };
    });
    expect(blaetter.leer).toEqual([["zeile frei", "hinweis=Schreib etwas …", "marke-schreib="]]);
    expect(blaetter.voll).toBe(true);
    expect(blaetter.unten).toBe(true);
  });
});

describe("on-screen keyboard", () => {
  it("draws 55 keys in five rows with finger classes, labels, widths and tooltips", async () => {
    const bild = await seite.evaluate(() => {
      const { Bildschirmtastatur, TASTENREIHEN } = window.Ansicht;
      const container = document.getElementById("tastatur") as HTMLElement;
      const tastatur = new Bildschirmtastatur();
      tastatur.tastaturBauen(container);
      tastatur.tastaturBauen(container);
      const knopf = (unten: string) => tastatur.gezeichneteTasten.find((g) => g.taste.unten === unten)?.knopf;
      const zeigen = (unten: string) => {
        const k = knopf(unten);
        if (k === undefined) return undefined;
        const kinder = [...k.childNodes].map((n) => (n instanceof Element ? n.className + ":" : "") + n.textContent);
        return { klasse: k.className, titel: k.title, kinder, breite: k.style.flexGrow, basis: k.style.flexBasis };
      };
      return {
        reihen: [...container.children].map((r) => r.className + " " + r.children.length),
        anzahl: tastatur.gezeichneteTasten.length,
        gleicheReihenfolge: tastatur.gezeichneteTasten.every(
          (g, i) => g.taste === TASTENREIHEN.flat()[i] && container.querySelectorAll(".taste")[i] === g.knopf,
        ),
        q: zeigen("q"),
        ae: zeigen("ä"),
        eins: zeigen("1"),
        sz: zeigen("ß"),
        f: zeigen("f"),
        leer: zeigen("Leertaste"),
        rueck: zeigen("Rücktaste"),
        tastbalken: [...container.querySelectorAll(".tastbalken")].map((k) => k.textContent),
        grund: container.querySelectorAll(".grundstellung").length,
        sonder: container.querySelectorAll(".sonder").length,
      };
    });
    expect(bild.reihen).toEqual(["tasten-reihe 14", "tasten-reihe 13", "tasten-reihe 14", "tasten-reihe 13", "tasten-reihe 1"]);
    expect(bild.anzahl).toBe(55);
    expect(bild.gleicheReihenfolge).toBe(true);
    expect(bild.q).toEqual({ klasse: "taste finger-kleinL", titel: "kleiner Finger links", kinder: ["Q"], breite: "1", basis: "0px" });
    expect(bild.ae?.kinder).toEqual(["Ä"]);
    expect(bild.eins?.kinder).toEqual(["oben:!", "unten:1"]);
    expect(bild.sz?.kinder).toEqual(["oben:?", "unten:ß"]);
    expect(bild.f?.klasse).toBe("taste finger-zeigeL grundstellung tastbalken");
    expect(bild.f?.titel).toBe("Zeigefinger links");
    expect(bild.leer).toEqual({ klasse: "taste finger-daumen sonder", titel: "Daumen", kinder: ["Leertaste"], breite: "10", basis: "0px" });
    expect(bild.rueck?.breite).toBe("2");
    expect(bild.tastbalken).toEqual(["F", "J"]);
    expect(bild.grund).toBe(8);
    expect(bild.sonder).toBe(7);
  });

  it("lights the next key and the shift key of the other hand, and Enter for a line end", async () => {
    const licht = await seite.evaluate(() => {
      const { Bildschirmtastatur } = window.Ansicht;
      const container = document.getElementById("tastatur") as HTMLElement;
      const tastatur = new Bildschirmtastatur();
      tastatur.tastaturBauen(container);
      // A special key's name may carry a soft hyphen where it breaks in a narrow window.
      const beschreiben = (k: Element) => (k.textContent ?? "").replaceAll("\u00AD", "") + "/" + (k.getAttribute("title") ?? "");
      const ergebnis: Record<string, string[]> = {};
      for (const zeichen of ["A", "?", "5", " ", "\n", "€", "a", "a", "Ö"]) {
        tastatur.tasteZeigen(zeichen);
        ergebnis[JSON.stringify(zeichen)] = [
          ...[...container.querySelectorAll(".dran")].map(beschreiben),
          ...[...container.querySelectorAll(".dran-umschalt")].map((k) => "+" + beschreiben(k)),
        ];
      }
      tastatur.tasteZeigen("F");
      tastatur.tasteZeigen(null);
      ergebnis["null"] = [...container.querySelectorAll(".dran, .dran-umschalt")].map(beschreiben);
      return ergebnis;
    });
    expect(licht).toEqual({
      '"A"': ["A/kleiner Finger links", "+Umschalt/kleiner Finger rechts"],
      '"?"': ["?ß/kleiner Finger rechts", "+Umschalt/kleiner Finger links"],
      '"5"': ["%5/Zeigefinger links"],
      '" "': ["Leertaste/Daumen"],
      '"\\n"': ["Enter/kleiner Finger rechts"],
      '"€"': [],
      '"a"': ["A/kleiner Finger links"],
      '"Ö"': ["Ö/kleiner Finger rechts", "+Umschalt/kleiner Finger links"],
      null: [],
    });
  });

  it("flashes only the character's key for 160 ms, a hit or a miss", async () => {
    const blinken = await seite.evaluate(() => {
      const { Bildschirmtastatur } = window.Ansicht;
      const container = document.getElementById("tastatur") as HTMLElement;
      const offen = new Map<number, { ms: number; aufgabe: () => void }>();
      let naechster = 1;
      const tastatur = new Bildschirmtastatur({
        nach: (ms, aufgabe) => {
          offen.set(naechster, { ms, aufgabe });
          return naechster++;
        },
        abbrechen: (handle) => offen.delete(handle),
      });
      tastatur.tastaturBauen(container);
      const blitz = (k: Element) => ["treffer", "danebe"].filter((c) => k.classList.contains(c)).join(",");
      const geblinkt = () => [...container.querySelectorAll(".treffer, .danebe")].map((k) => k.textContent + ":" + blitz(k));
      const ablaufen = () => {
        for (const [handle, { aufgabe }] of [...offen]) {
          offen.delete(handle);
          aufgabe();
        }
      };
      tastatur.tasteBlinken("f", false);
      const miss = geblinkt();
      const dauern = [...offen.values()].map((o) => o.ms);
      ablaufen();
      const danach = geblinkt();
      tastatur.tasteBlinken("F", true);
      tastatur.tasteBlinken("F", true);
      const wiederholt = { klassen: geblinkt(), offen: offen.size };
      ablaufen();
      tastatur.tasteBlinken("€", false);
      const ohneTaste = { klassen: geblinkt(), offen: offen.size };
      tastatur.tasteBlinken("\n", true);
      return { miss, dauern, danach, wiederholt, ohneTaste, zeilenende: geblinkt() };
    });
    expect(blinken).toEqual({
      miss: ["F:danebe"],
      dauern: [160],
      danach: [],
      // A second flash of the same key starts its time again instead of ending early.
      wiederholt: { klassen: ["F:treffer"], offen: 1 },
      ohneTaste: { klassen: [], offen: 0 },
      // A line end is typed with Enter, and Enter flashes.
      zeilenende: ["Enter:treffer"],
    });
  });
});

describe("finger bar", () => {
  it("shows hits per finger, weak below 90 %, and nothing for unused fingers", async () => {
    const leiste = await seite.evaluate(() => {
      const { Statistik, fingerleisteZeichnen } = window.Ansicht;
      const container = document.getElementById("finger-leiste") as HTMLElement;
      const statistik = new Statistik();
      statistik.jeFinger.set("zeigeL", { gesamt: 10, fehler: 1 });
      statistik.jeFinger.set("mittelL", { gesamt: 10, fehler: 2 });
      statistik.jeFinger.set("ringR", { gesamt: 0, fehler: 0 });
      fingerleisteZeichnen(container, { art: "treffer", statistik });
      // Drawn again with other values, the bar keeps its nodes and changes only the values.
      const knoten = [...container.querySelectorAll("*")];
      statistik.jeFinger.set("kleinR", { gesamt: 4, fehler: 2 });
      fingerleisteZeichnen(container, { art: "treffer", statistik });
      const kleinR = container.querySelector(".finger-kleinR .fuellung") as HTMLElement;
      const zweite = { dieselben: knoten.every((k, i) => container.querySelectorAll("*")[i] === k), kleinR: kleinR.className + " " + kleinR.style.height };
      statistik.jeFinger.delete("kleinR");
      fingerleisteZeichnen(container, { art: "treffer", statistik });
      const spalten = [...container.children].map((f) => {
        const fuellung = f.querySelector(".balken > .fuellung") as HTMLElement;
        const kurz = f.querySelector(".balken + .kurz")?.textContent;
        return [f.className, f.getAttribute("title"), fuellung.className, fuellung.style.height, kurz].join(" | ");
      });
      return { zweite, spalten };
    });
    expect(leiste.zweite).toEqual({ dieselben: true, kleinR: "fuellung schwach 50%" });
    expect(leiste.spalten).toEqual([
      "finger finger-kleinL | kleiner Finger links: noch nichts geübt | fuellung | 0% | kl",
      "finger finger-ringL | Ringfinger links: noch nichts geübt | fuellung | 0% | R",
      "finger finger-mittelL | Mittelfinger links: 80 % richtig bei 10 Anschlägen | fuellung schwach | 80% | M",
      "finger finger-zeigeL | Zeigefinger links: 90 % richtig bei 10 Anschlägen | fuellung | 90% | Z",
      "finger finger-daumen | Daumen: noch nichts geübt | fuellung | 0% | D",
      "finger finger-zeigeR | Zeigefinger rechts: noch nichts geübt | fuellung | 0% | Z",
      "finger finger-mittelR | Mittelfinger rechts: noch nichts geübt | fuellung | 0% | M",
      "finger finger-ringR | Ringfinger rechts: noch nichts geübt | fuellung | 0% | R",
      "finger finger-kleinR | kleiner Finger rechts: noch nichts geübt | fuellung | 0% | kl",
    ]);
  });

  it("shows speed against the overall mean, weak below 70 %, and nothing under 12 intervals", async () => {
    const leiste = await seite.evaluate(() => {
      const { Tempo, fingerleisteZeichnen } = window.Ansicht;
      const container = document.getElementById("finger-leiste") as HTMLElement;
      const tempo = new Tempo();
      // 12 intervals of 400 ms and 36 of 200 ms: an overall mean of 250 ms.
      tempo.jeZeichen.set("f", { anzahl: 12, summeMs: 4800 });
      tempo.jeZeichen.set("j", { anzahl: 36, summeMs: 7200 });
      tempo.jeFinger.set("zeigeL", { anzahl: 12, summeMs: 4800 });
      tempo.jeFinger.set("zeigeR", { anzahl: 36, summeMs: 7200 });
      tempo.jeFinger.set("ringL", { anzahl: 11, summeMs: 5500 });
      fingerleisteZeichnen(container, { art: "tempo", tempo });
      const zeigen = (finger: string) => {
        const f = container.querySelector(".finger-" + finger) as HTMLElement;
        const fuellung = f.querySelector(".fuellung") as HTMLElement;
        return [f.title, fuellung.className, fuellung.style.height].join(" | ");
      };
      return ["zeigeL", "zeigeR", "ringL", "daumen"].map(zeigen);
    });
    expect(leiste).toEqual([
      "Zeigefinger links: 400 ms vor jedem Anschlag | fuellung schwach | 63%",
      "Zeigefinger rechts: 200 ms vor jedem Anschlag | fuellung | 100%",
      "Ringfinger links: noch zu wenig geschrieben | fuellung | 0%",
      "Daumen: noch zu wenig geschrieben | fuellung | 0%",
    ]);
  });
});
