// "Übungsbericht": what a child practised, for parents, on screen and on one or two printed
// A4 pages: minutes per week, speed and accuracy over all days, passed lessons since when,
// the copy tests and the ten weakest characters.
import {
  RAND,
  type Statistik,
  type Tagespunkt,
  type Verlauf,
  abschriftTage,
  balkenBild,
  datumText,
  ganzzahlText,
  kurzdatumText,
  linienBild,
  minutenAus,
  prozentText,
  schwaechsteZeichen,
  tagFuer,
  tagespunkte,
  wochenMinuten,
} from "../../core/index.js";
import { fehlerprozentText } from "../../copytest/index.js";
import { type Fortschritt, LEKTIONEN, geschaffteLektionen } from "../../lessons/index.js";
import { el } from "../../profiles/el.dom.js";
import { balkenSvg, genauigkeitText, legende, linienSvg, zahlenTabelle } from "../startseite/index.dom.js";

/** What the report is built from. */
export interface Berichtsdaten {
  readonly name: string;
  readonly verlauf: Verlauf;
  readonly fortschritt: Fortschritt;
  readonly statistik: Statistik;
  /** The lessons' accuracy goal that colours a day green. */
  readonly ziel: number;
  readonly jetzt: number;
}

/** The rows a printed table holds at most, so the report stays within two pages. */
export const HOECHSTENS_ZEILEN = 12;

const BREITE = 720;
const HOEHE = 170;

// The newest rows of a long list, with a note of how many there are in all.
function neueste<T>(liste: readonly T[]): { zeilen: readonly T[]; hinweis: string | null } {
  if (liste.length <= HOECHSTENS_ZEILEN) return { zeilen: liste, hinweis: null };
  return { zeilen: liste.slice(-HOECHSTENS_ZEILEN), hinweis: "die letzten " + HOECHSTENS_ZEILEN + " von " + liste.length };
}

function abschnitt(titel: string, ...inhalt: (Node | string)[]): HTMLElement {
  return el("section", { class: "bericht-abschnitt" }, el("h3", {}, titel), ...inhalt);
}

function leer(text: string): HTMLElement {
  return el("p", { class: "bericht-leer" }, text);
}

// The first practice day: the oldest day entry, or in the oldest merged month the first day
// its day mask marks.
function ersterTag(verlauf: Verlauf): string | undefined {
  const monat = [...verlauf.monate.keys()].sort()[0];
  if (monat === undefined) return [...verlauf.tage.keys()].sort()[0];
  let maske = 0;
  for (const werte of verlauf.monate.get(monat)?.values() ?? []) maske |= werte.tage;
  const tag = 32 - Math.clz32(maske & -maske);
  return monat + "-" + (tag < 10 ? "0" : "") + tag;
}

/** "01.10.2026 – 31.12.2026", from the first practice day to today. */
export function zeitraumText(verlauf: Verlauf, jetzt: number): string {
  const heute = tagFuer(jetzt) ?? "";
  const erster = ersterTag(verlauf);
  if (erster === undefined) return "Stand " + datumText(heute);
  return datumText(erster) + " – " + datumText(heute);
}

function wochen(daten: Berichtsdaten): HTMLElement {
  const liste = wochenMinuten(daten.verlauf, daten.jetzt);
  const bild = balkenBild(liste, BREITE, HOEHE);
  const titel = "Übungsminuten je Woche, die letzten 12 Wochen";
  return abschnitt(
    "Übungszeit je Woche",
    el("p", { class: "bericht-einheit" }, "Minuten, Woche ab Montag"),
    el("div", { class: "bericht-bild" }, balkenSvg(bild, titel, RAND.links, RAND.rechts, kurzdatumText)),
    zahlenTabelle(
      "bericht-tabelle quer",
      titel,
      ["Woche ab", ...liste.map((w) => kurzdatumText(w.beginn))],
      [["Minuten", ...liste.map((w) => String(minutenAus(w.minuten * 60000)))]],
    ),
  );
}

// Speed and accuracy per month for the table: all days would not fit on paper.
function monatsZeilen(punkte: readonly Tagespunkt[]): string[][] {
  const monate = new Map<string, { ms: number; anschlaege: number; tage: number; genau: number; gezielt: number }>();
  for (const p of punkte) {
    const m = p.tag.slice(0, 7);
    const summe = monate.get(m) ?? { ms: 0, anschlaege: 0, tage: 0, genau: 0, gezielt: 0 };
    summe.ms += p.ms;
    summe.anschlaege += p.anschlaege;
    summe.tage += p.monat ? 0 : 1;
    if (p.genauigkeit != null) {
      summe.genau += p.genauigkeit;
      summe.gezielt += 1;
    }
    monate.set(m, summe);
  }
  return [...monate].map(([m, s]) => [
    datumText(m),
    String(minutenAus(s.ms)),
    ganzzahlText(s.ms > 0 ? (s.anschlaege * 60000) / s.ms : 0),
    s.gezielt > 0 ? prozentText(s.genau / s.gezielt) : "–",
  ]);
}

function tempo(daten: Berichtsdaten): HTMLElement {
  const punkte = tagespunkte(daten.verlauf, daten.ziel);
  if (punkte.length === 0) return abschnitt("Tempo und Treffer", leer("Noch keine Übung gespeichert."));
  const bild = linienBild(punkte, BREITE, HOEHE, kurzdatumText);
  const titel = "Anschläge pro Minute an jedem Übungstag; die Farbe der Punkte zeigt den Anteil richtiger Anschläge";
  const { zeilen, hinweis } = neueste(monatsZeilen(punkte));
  return abschnitt(
    "Tempo und Treffer",
    el("p", { class: "bericht-einheit" }, "Anschläge pro Minute an jedem Übungstag, ältere Monate zusammengefasst"),
    el("div", { class: "bericht-bild" }, linienSvg(bild, titel, RAND.links, RAND.rechts)),
    legende([
      ["gruen", "Ziel von " + prozentText(daten.ziel) + " richtig erreicht"],
      ["gelb", "darunter"],
      ["rot", "unter 90 %"],
      ["grau", "nur freies Üben"],
    ]),
    zahlenTabelle("bericht-tabelle", "Je Monat" + (hinweis == null ? "" : ", " + hinweis), ["Monat", "Minuten", "Anschläge/min", "richtig"], zeilen),
    // The day figures behind the picture, for screen readers only.
    zahlenTabelle(
      "versteckt",
      titel,
      ["Tag", "Anschläge/min", "richtig"],
      punkte.map((p) => [datumText(p.tag), ganzzahlText(p.apm), genauigkeitText(p)]),
    ),
  );
}

function lektionen(daten: Berichtsdaten): HTMLElement {
  const liste = geschaffteLektionen(daten.fortschritt, daten.verlauf);
  if (liste.length === 0) return abschnitt("Geschaffte Lektionen", leer("Noch keine Lektion geschafft."));
  return abschnitt(
    "Geschaffte Lektionen",
    zahlenTabelle(
      "bericht-tabelle bericht-lektionen",
      liste.length + " von " + LEKTIONEN.length + " Lektionen",
      ["Lektion", "zuerst geschafft"],
      liste.map((g) => [g.lektion.name, g.tag == null ? "früher" : datumText(g.tag)]),
    ),
  );
}

function abschriften(daten: Berichtsdaten): HTMLElement {
  const { zeilen, hinweis } = neueste(abschriftTage(daten.verlauf));
  if (zeilen.length === 0) return abschnitt("Abschriften", leer("Noch keine Abschrift gewertet."));
  return abschnitt(
    "Abschriften",
    zahlenTabelle(
      "bericht-tabelle bericht-abschriften",
      "Je Tag" + (hinweis == null ? "" : ", " + hinweis),
      ["Tag", "Abschriften", "Anschläge/min", "Fehler", "beste Note"],
      zeilen.map((a) => [
        datumText(a.tag),
        String(a.laeufe),
        ganzzahlText(a.apm),
        fehlerprozentText(a.fehlerprozent),
        a.besteNote == null ? "–" : String(a.besteNote),
      ]),
    ),
  );
}

function zeichen(daten: Berichtsdaten): HTMLElement {
  const liste = schwaechsteZeichen(daten.statistik, 10);
  if (liste.length === 0) return abschnitt("Die zehn schwächsten Zeichen", leer("Noch zu wenig getippt, um es zu sagen."));
  return abschnitt(
    "Die zehn schwächsten Zeichen",
    zahlenTabelle(
      "bericht-tabelle bericht-zeichen",
      "in Lektionen und Abschriften",
      ["Zeichen", "daneben", "Anschläge"],
      liste.map((z) => [z.name, ganzzahlText(z.quote * 100) + " %", String(z.gesamt)]),
    ),
  );
}

/** Draws the whole report into the container. */
export function berichtBauen(container: HTMLElement, daten: Berichtsdaten): void {
  container.replaceChildren(
    el(
      "header",
      { class: "bericht-kopf" },
      el("h2", { id: "bericht-titel" }, "Übungsbericht"),
      el("p", { class: "bericht-wer" }, el("b", {}, daten.name === "" ? "Ohne Namen" : daten.name), " · " + zeitraumText(daten.verlauf, daten.jetzt)),
    ),
    wochen(daten),
    tempo(daten),
    el("div", { class: "bericht-spalten" }, lektionen(daten), abschriften(daten)),
    zeichen(daten),
  );
}

/** The report's dialog, made on first use and kept for the page life. */
export class Berichtsdialog {
  private dialog: HTMLDialogElement | null = null;
  private inhalt: HTMLElement | null = null;

  /** Builds the report from the current records and shows it over the settings dialog. */
  oeffnen(daten: Berichtsdaten): void {
    const { dialog, inhalt } = this.bauen();
    berichtBauen(inhalt, daten);
    if (!dialog.open) dialog.showModal();
    dialog.scrollTop = 0;
  }

  private bauen(): { dialog: HTMLDialogElement; inhalt: HTMLElement } {
    if (this.dialog != null && this.inhalt != null) return { dialog: this.dialog, inhalt: this.inhalt };
    const inhalt = el("div", { class: "bericht-inhalt" });
    const drucken = el("button", { type: "button", class: "bericht-drucken" }, "Drucken");
    drucken.addEventListener("click", () => window.print());
    const dialog = el(
      "dialog",
      { id: "dialog-bericht", class: "bericht-dialog", "aria-labelledby": "bericht-titel" },
      el("form", { method: "dialog" }, inhalt, el("menu", {}, drucken, el("button", { value: "zu", class: "haupt" }, "Schließen"))),
    );
    document.body.append(dialog);
    this.dialog = dialog;
    this.inhalt = inhalt;
    return { dialog, inhalt };
  }
}
