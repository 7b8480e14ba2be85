// The copy-text test on the screen: prepare, start, type, and the end by time or by abort.
import { Lauf, minutenText } from "../../core/index.js";
import { abschriftErgebnis, bewerten, fehlerprozentText, verlaengern } from "../../copytest/index.js";
import { anschlagBuchen } from "./lektion.dom.js";
import type { Steuerung } from "../bildschirm/steuerung.dom.js";
import type { Kachel } from "../bildschirm/werte.dom.js";

function dauerMs(s: Steuerung): number {
  return s.einstellungen.abschrift.dauerMinuten * 60000;
}

/** Elapsed time of the copy, at most its duration; before the start the full duration. */
export function vergangenMs(s: Steuerung): number {
  if (!s.abschriftLaeuft || s.abschriftBeginn == null) return dauerMs(s);
  return Math.min(dauerMs(s), Math.max(0, s.jetzt() - s.abschriftBeginn));
}

/** Time left of a running copy; the full duration before the start. */
export function restMs(s: Steuerung): number {
  if (!s.abschriftLaeuft || s.abschriftBeginn == null) return dauerMs(s);
  return Math.max(0, dauerMs(s) - (s.jetzt() - s.abschriftBeginn));
}

/** Builds a new copy over the current copy text; it waits for the start button. */
export function vorbereiten(s: Steuerung): void {
  s.abschriftLaeuft = false;
  s.abschriftBeginn = null;
  s.taktStoppen();
  const regeln = s.einstellungen.abschrift;
  s.lauf = new Lauf(verlaengern(s.vorlage.text, regeln.dauerMinuten));
  s.anzeige.laufZeigen(s.lauf);
  s.tastatur.tasteZeigen(null);
  const minuten = regeln.dauerMinuten + " " + (regeln.dauerMinuten === 1 ? "Minute" : "Minuten");
  s.fussSetzen(
    { b: s.vorlage.titel },
    " · " + minuten,
    ...(regeln.korrigieren ? [] : [" · ", { b: "ohne Berichtigen" }]),
    " · Start mit dem Knopf, dann läuft die Zeit",
  );
  s.knopfFertig.textContent = "Abschrift starten";
  s.wahlZeileBauen();
  s.werteZeigen();
}

/** Starts the clock of the prepared copy. */
export function starten(s: Steuerung): void {
  s.abschriftLaeuft = true;
  s.abschriftBeginn = s.jetzt();
  s.lauf = new Lauf(s.lauf.text);
  s.anzeige.laufZeigen(s.lauf);
  s.tastatur.tasteZeigen(s.lauf.naechstes);
  if (s.einstellungen.abschrift.korrigieren) {
    s.fussSetzen("Schreib die Vorlage ab. ", { kbd: "Rücktaste" }, " berichtigt · ", { kbd: "Esc" }, " bricht ab.");
  } else {
    s.fussSetzen("Schreib die Vorlage ab. ", { b: "Berichtigen ist aus" }, " · ", { kbd: "Esc" }, " bricht ab.");
  }
  s.knopfFertig.textContent = "Abbrechen";
  s.taktStarten();
  s.werteZeigen();
  s.eingabeFokussieren();
}

/** One keystroke of a running copy; the end of the text ends nothing. */
export function tippen(s: Steuerung, zeichen: string): void {
  if (!s.abschriftLaeuft) return;
  if (s.lauf.tippe(zeichen, s.jetzt()) === "ignoriert") return;
  anschlagBuchen(s);
  s.werteNachAnschlag();
}

/** One backspace: only while running and when the rules allow correcting. */
export function zurueck(s: Steuerung): void {
  if (!s.abschriftLaeuft || !s.einstellungen.abschrift.korrigieren) return;
  s.lauf.rueck();
  s.anzeige.laufAktualisieren(s.lauf);
  s.tastatur.tasteZeigen(s.lauf.naechstes);
  s.werteNachAnschlag();
}

/** Ends a running copy, scores it, shows the result and prepares the next copy. */
export function beenden(s: Steuerung, abgebrochen: boolean): void {
  if (!s.abschriftLaeuft) return;
  const vergangen = vergangenMs(s);
  s.abschriftLaeuft = false;
  s.taktStoppen();
  s.sichern();
  s.fingerleisteZeigen();
  const regeln = s.einstellungen.abschrift;
  const ergebnis = abschriftErgebnis(bewerten(s.lauf.anschlaege, vergangen, regeln), regeln, abgebrochen ? vergangen : null);
  s.ergebnisZeigen(
    ergebnis.werte.map((w) => [w.wert, w.name] as const),
    ergebnis.satz,
    ergebnis.grund,
    ergebnis.titel,
  );
  vorbereiten(s);
}

/** The live tiles of the copy. */
export function kacheln(s: Steuerung): Kachel[] {
  const regeln = s.einstellungen.abschrift;
  const stand = bewerten(s.lauf.anschlaege, vergangenMs(s), regeln);
  return [
    [String(stand.anschlaege), "Anschläge"],
    [String(stand.fehler), "Fehler"],
    [fehlerprozentText(stand.fehlerprozent), "Fehlerprozent"],
    [minutenText(restMs(s) / 1000), s.abschriftLaeuft ? "verbleibend" : "Dauer"],
  ];
}
