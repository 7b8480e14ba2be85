// The on-screen keyboard and the finger bar on their own in headless Chromium: the view
// modules are bundled into one script for an empty page, so their behaviour is checked
// without the rest of the document.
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
