// The text display on its own in headless Chromium: the view modules are bundled into one
// script for an empty page, so its behaviour is checked without the rest of the document.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { ansichtBuendeln, harnessStarten, seiteMitAnsicht, type Harness } from "./harness.js";

let h: Harness;
let seite: Page;
beforeAll(async () => {
  let skript: string;
  [h, skript] = await Promise.all([harnessStarten(), ansichtBuendeln()]);
  seite = await seiteMitAnsicht(h, skript);
});
afterAll(async () => {
  await h?.beenden();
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
