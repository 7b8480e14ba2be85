// The card "Dein Weg" under the stations of the start page: the speed of the last practice
// days as a line, each day's accuracy as the colour of its point, Mumpel's face at the newest
// day, and the week in one sentence.
import {
  RAND,
  type Tagespunkt,
  type Verlauf,
  WEG_WARTESATZ,
  datumText,
  ganzzahlText,
  kurzdatumText,
  linienBild,
  prozentText,
  wegBereit,
  wegPunkte,
  wochenSatz,
} from "../../core/index.js";
import { bildFuer } from "../../companion/index.js";
import { el } from "../../profiles/el.dom.js";
import { type Gesicht, legende, linienSvg, zahlenTabelle } from "./verlaufsbild.dom.js";

/** Where Mumpel's face sits in each stage's picture (533 × 640): centre and side of its square. */
export const GESICHTER: readonly { readonly x: number; readonly y: number; readonly seite: number }[] = [
  { x: 265, y: 430, seite: 300 },
  { x: 257, y: 410, seite: 310 },
  { x: 250, y: 390, seite: 330 },
  { x: 240, y: 360, seite: 360 },
  { x: 232, y: 340, seite: 380 },
  { x: 225, y: 315, seite: 400 },
];

/** The drawing's own size; the page scales it to the card's width. */
export const WEG_BREITE = 760;
export const WEG_HOEHE = 124;

/** How the table and the tooltip name a day's accuracy. */
export function genauigkeitText(p: Tagespunkt): string {
  return p.genauigkeit == null ? "nur freies Üben" : prozentText(p.genauigkeit);
}

/** Mumpel's face at a growth stage, for the newest point. */
export function gesichtFuer(stufe: number): Gesicht {
  const n = Math.max(0, Math.min(GESICHTER.length - 1, Math.trunc(stufe)));
  const box = GESICHTER[n] ?? { x: 266, y: 400, seite: 360 };
  return { bild: bildFuer(n), breite: 533, hoehe: 640, ...box };
}

/** The table of the picture's figures, for screen readers (and for print). */
export function tageTabelle(klasse: string, titel: string, punkte: readonly Tagespunkt[]): HTMLTableElement {
  return zahlenTabelle(
    klasse,
    titel,
    ["Tag", "Anschläge/min", "richtig"],
    punkte.map((p) => [datumText(p.tag), ganzzahlText(p.apm), genauigkeitText(p)]),
  );
}

/**
 * Builds the card. `ziel` is the lessons' accuracy goal that makes a day green, `stufe` the
 * monster's growth stage for its face.
 */
export function wegKarteBauen(verlauf: Verlauf, ziel: number, stufe: number, jetzt: number): HTMLElement {
  const titel = el("h2", { id: "weg-titel", class: "weg-titel" }, "Dein Weg");
  if (!wegBereit(verlauf)) {
    return el("section", { class: "weg-karte wartet", "aria-labelledby": "weg-titel" }, titel, el("p", { class: "weg-warten" }, WEG_WARTESATZ));
  }
  const punkte = wegPunkte(verlauf, ziel);
  const bild = linienBild(punkte, WEG_BREITE, WEG_HOEHE, kurzdatumText);
  const bildTitel = "Dein Tempo an den letzten " + punkte.length + " Übungstagen, die Farbe zeigt, wie viel richtig war";
  return el(
    "section",
    { class: "weg-karte", "aria-labelledby": "weg-titel" },
    el(
      "div",
      { class: "weg-text" },
      titel,
      el("p", { class: "weg-satz" }, wochenSatz(verlauf, jetzt)),
      el("p", { class: "weg-einheit" }, "Die Linie: deine Anschläge pro Minute"),
      legende([
        ["gruen", "Ziel erreicht"],
        ["gelb", "knapp daneben"],
        ["rot", "unter 90 %"],
        ...(punkte.some((p) => p.klasse === "grau") ? [["grau", "nur frei geübt"] as const] : []),
      ]),
    ),
    el("div", { class: "weg-bild" }, linienSvg(bild, bildTitel, RAND.links, RAND.rechts, gesichtFuer(stufe))),
    tageTabelle("versteckt", bildTitel, punkte),
  );
}
