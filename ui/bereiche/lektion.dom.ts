// Lesson mode: pieces of a series, their keystrokes, and the evaluation of a series.
import { geschafftRueckmeldung, laufRueckmeldung } from "../../companion/index.dom.js";
import { Lauf, ganzzahlText, messwerte, minutenText, prozentText } from "../../core/index.js";
import { LEKTIONEN, satzWaehlen, schwachstellen, schwachstellenText, uebungstext, zielFuer } from "../../lessons/index.js";
import { MINDEST_ANSCHLAEGE, STUECKE_JE_RUNDE, rundenstand } from "./runde.js";
import type { Steuerung } from "../bildschirm/steuerung.dom.js";
import type { Kachel } from "../bildschirm/werte.dom.js";

/** The text of the next lesson piece. */
export function stueckText(s: Steuerung): string {
  if (s.eigenerText != null) return s.eigenerText;
  if (s.lektion.id === "schwaechen") {
    const text = schwachstellenText(schwachstellen(s.statistik, s.tempo), undefined, s.zufall);
    if (text != null) return text;
    s.lektion = s.fortschritt.naechste(LEKTIONEN);
    s.sprechen(
      "Ich weiß noch nicht, wo es bei dir hakt. Üb ein paar Zeilen, dann baue ich dir eine Übung daraus.",
      "noch keine Schwachstelle gemessen",
    );
    // With every other lesson passed the next lesson is this one again, and it has no keys of
    // its own to draw from: whole sentences practise everything the child has learnt.
    if (s.lektion.id === "schwaechen") return satz(s);
  }
  if (s.lektion.id === "saetze") return satz(s);
  return uebungstext(s.lektion, undefined, s.zufall);
}

function satz(s: Steuerung): string {
  const gewaehlt = satzWaehlen(s.letzterSatz, s.zufall);
  s.letzterSatz = gewaehlt;
  return gewaehlt;
}

/** Puts a new piece on the sheet. */
export function stueckBeginnen(s: Steuerung): void {
  s.lauf = new Lauf(stueckText(s));
  s.anzeige.laufZeigen(s.lauf);
  if (s.modus === "lektion") {
    const nummer = Math.min(s.runde.stuecke + 1, STUECKE_JE_RUNDE);
    s.fussSetzen("Text " + nummer + " von " + STUECKE_JE_RUNDE + " · ", { kbd: "Esc" }, " ist fertig · ", { kbd: "Rücktaste" }, " nimmt zurück");
  }
  s.tastatur.tasteZeigen(s.lauf.naechstes);
  s.werteZeigen();
  s.wahlZeileBauen();
}

/**
 * Books the run's newest keystroke into the error statistics at once (an error stays there
 * even when it is taken back), marks it on the sheet and lights the next key.
 */
export function anschlagBuchen(s: Steuerung): void {
  const anschlag = s.lauf.anschlaege[s.lauf.anschlaege.length - 1];
  if (anschlag == null) return;
  s.statistik.buchen(anschlag);
  // The display reads the line's geometry first, before the keyboard writes its classes.
  s.anzeige.laufAktualisieren(s.lauf);
  s.tastatur.tasteBlinken(anschlag.erwartet, anschlag.richtig);
  s.tastatur.tasteZeigen(s.lauf.naechstes);
}

/** One keystroke of a lesson piece. */
export function tippen(s: Steuerung, zeichen: string): void {
  const jetzt = s.jetzt();
  // The series' clock starts with the first key, even one the run ignores.
  if (s.runde.begonnen == null) {
    s.runde.begonnen = jetzt;
    s.taktStarten();
  }
  const ergebnis = s.lauf.tippe(zeichen, jetzt);
  if (ergebnis === "ignoriert") return;
  anschlagBuchen(s);
  s.werteZeigen();
  if (ergebnis !== "fertig") return;

  s.runde.stueckDazu(s.lauf);
  if (s.speichertNoch) s.statistik.speichern(s.speicher);
  if (s.lauf.anschlaege.length >= MINDEST_ANSCHLAEGE) {
    s.fortschritt.durchgang(s.lektion);
    if (s.speichertNoch) s.fortschritt.speichern(s.speicher);
    s.wachstumZeigen();
  }
  s.fingerleisteZeigen();
  s.schrittPlanen(() => {
    if (s.runde.stuecke >= STUECKE_JE_RUNDE) s.auswerten();
    else s.neuesStueck(false);
  });
}

/** One backspace; nothing while a finished piece waits for its next step. */
export function zurueck(s: Steuerung): void {
  if (s.pausiert) return;
  s.lauf.rueck();
  s.anzeige.laufAktualisieren(s.lauf);
  s.tastatur.tasteZeigen(s.lauf.naechstes);
  s.werteZeigen();
}

/** The live tiles of a series. */
export function kacheln(s: Steuerung): Kachel[] {
  const stand = rundenstand(s.runde, s.lauf, s.jetzt());
  const werte = messwerte(stand.anschlaege, stand.fehler, stand.dauerMs);
  return [
    [ganzzahlText(werte.apm), "Anschläge/min"],
    [prozentText(werte.genauigkeit), "richtig"],
    [String(stand.fehler), "Fehler"],
    [minutenText(werte.sekunden), "Zeit"],
  ];
}

/** Evaluates the series: books it, lets the monster answer and starts a fresh series. */
export function auswerten(s: Steuerung): void {
  const stand = rundenstand(s.runde, s.lauf, s.jetzt());
  if (stand.anschlaege === 0) return;
  const werte = messwerte(stand.anschlaege, stand.fehler, stand.dauerMs);
  const rekord = s.rekordLesen();
  const gebucht = stand.anschlaege >= MINDEST_ANSCHLAEGE;
  const offenesStueck = !s.lauf.fertig && s.lauf.anschlaege.length >= MINDEST_ANSCHLAEGE;
  let geschafft = false;
  if (gebucht) {
    const mitZiel = { ...s.lektion, ziel: zielFuer(s.lektion, s.einstellungen.lektionsziele) };
    geschafft = s.fortschritt.buchen(mitZiel, werte.apm, werte.genauigkeit, offenesStueck);
    if (s.speichertNoch) s.fortschritt.speichern(s.speicher);
    s.wachstumZeigen();
  }
  const zeile = geschafft
    ? geschafftRueckmeldung(s.lektion, werte, s.zufall)
    : laufRueckmeldung(werte, s.statistik.schwaechen(), rekord, s.zufall);
  if (gebucht && (rekord == null || werte.apm > rekord)) s.rekordSchreiben(werte.apm);
  const titel = geschafft ? "Geschafft!" : "Lektion: " + s.lektion.name;
  s.ergebnisZeigen(
    [
      [ganzzahlText(werte.apm), "Anschläge/min"],
      [prozentText(werte.genauigkeit), "richtig"],
      [String(werte.fehler), "Fehler"],
      [minutenText(werte.sekunden), "geübt"],
    ],
    zeile.satz,
    zeile.grund,
    titel,
    zeile.id,
  );
  s.wahlZeileBauen();
  s.neuesStueck(true);
}
