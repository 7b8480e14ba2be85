// The copy-text test on the screen: prepare, start, type, and the end by time or by abort.
import { poseFuerAbschrift } from "../../companion/index.js";
import { Lauf, minutenText } from "../../core/index.js";
import { type Vorlage, abschriftErgebnis, bewerten, fehlerprozentText, untippbareZusammenfassen, verlaengern } from "../../copytest/index.js";
import { ABSCHRIFTTEXT } from "../../storage/schluessel.js";
import { schreiben } from "../../storage/speicher.js";
import type { Kachel } from "../blatt/werte.dom.js";
import type { Bereich, BereichKontext } from "./bereich.js";
import { anschlagBuchen } from "./lektion.dom.js";

/** The copy over the current copy text, its clock and its end. */
export class AbschriftBereich implements Bereich {
  readonly modus = "abschrift";
  private aktuell: Vorlage;
  private lauf = new Lauf("");
  private laeuftJetzt = false;
  private beginn: number | null = null;
  /** A key was pressed before the start of this prepared copy, and the monster said so. */
  private startGesagt = false;

  constructor(
    private readonly k: BereichKontext,
    vorlage: Vorlage,
  ) {
    this.aktuell = vorlage;
  }

  /** The current copy text. */
  get vorlage(): Vorlage {
    return this.aktuell;
  }

  /** A copy runs: its clock started and it has not ended. */
  get laeuft(): boolean {
    return this.laeuftJetzt;
  }

  /** Makes a copy text current and remembers it; the caller prepares the copy. */
  vorlageSetzen(vorlage: Vorlage): void {
    this.aktuell = vorlage;
    this.k.sichern((speicher) => schreiben(speicher, ABSCHRIFTTEXT, vorlage.id));
  }

  private dauerMs(): number {
    return this.k.einstellungen().abschrift.dauerMinuten * 60000;
  }

  /** Elapsed time of the copy, at most its duration; before the start the full duration. */
  vergangenMs(): number {
    if (!this.laeuftJetzt || this.beginn == null) return this.dauerMs();
    return Math.min(this.dauerMs(), Math.max(0, this.k.jetzt() - this.beginn));
  }

  /** Time left of a running copy; the full duration before the start. */
  restMs(): number {
    if (!this.laeuftJetzt || this.beginn == null) return this.dauerMs();
    return Math.max(0, this.dauerMs() - (this.k.jetzt() - this.beginn));
  }

  betreten(): void {
    this.vorbereiten();
  }

  verlassen(): void {}

  /** Builds a new copy over the current copy text; it waits for the start button. */
  vorbereiten(): void {
    const k = this.k;
    this.laeuftJetzt = false;
    this.beginn = null;
    this.startGesagt = false;
    k.taktStoppen();
    const regeln = k.einstellungen().abschrift;
    // An own text kept from before its emoji were cleaned still gives each one position.
    this.lauf = new Lauf(verlaengern(untippbareZusammenfassen(this.aktuell.text), regeln.dauerMinuten));
    k.anzeige.laufZeigen(this.lauf);
    k.tastatur.tasteZeigen(null);
    const minuten = regeln.dauerMinuten + " " + (regeln.dauerMinuten === 1 ? "Minute" : "Minuten");
    k.fussSetzen(
      { b: this.aktuell.titel },
      " · " + minuten,
      ...(regeln.korrigieren ? [] : [" · ", { b: "ohne Berichtigen" }]),
      " · Start mit dem Knopf, dann läuft die Zeit",
    );
    k.hauptknopfText("Abschrift starten");
    k.wahlZeileBauen();
    k.werteZeigen();
  }

  /** Starts the clock of the prepared copy. */
  private starten(): void {
    const k = this.k;
    this.laeuftJetzt = true;
    this.beginn = k.jetzt();
    this.lauf = new Lauf(this.lauf.text);
    k.anzeige.laufZeigen(this.lauf);
    k.tastatur.tasteZeigen(this.lauf.naechstes);
    if (k.einstellungen().abschrift.korrigieren) {
      k.fussSetzen("Schreib die Vorlage ab. ", { kbd: "Rücktaste" }, " berichtigt · ", { kbd: "Esc" }, " bricht ab.");
    } else {
      k.fussSetzen("Schreib die Vorlage ab. ", { b: "Berichtigen ist aus" }, " · ", { kbd: "Esc" }, " bricht ab.");
    }
    // Aborting is the quiet way out; the primary look belongs to starting.
    k.hauptknopfText("Abbrechen", false);
    k.taktStarten();
    k.werteZeigen();
    k.eingabeFokussieren();
  }

  /** One keystroke of a running copy; the end of the text ends nothing. */
  tippen(zeichen: string): void {
    if (!this.laeuftJetzt) {
      // A key before the start types nothing; the child hears once why.
      if (!this.startGesagt) this.k.sprechen("Drück erst auf „Abschrift starten“.", "");
      this.startGesagt = true;
      return;
    }
    if (this.lauf.tippe(zeichen, this.k.jetzt()) === "ignoriert") return;
    anschlagBuchen(this.k, this.lauf);
    this.k.werteNachAnschlag();
  }

  /** One backspace: only while running and when the rules allow correcting. */
  zurueck(): void {
    if (!this.laeuftJetzt || !this.k.einstellungen().abschrift.korrigieren) return;
    this.lauf.rueck();
    this.k.anzeige.laufAktualisieren(this.lauf);
    this.k.tastatur.tasteZeigen(this.lauf.naechstes);
    this.k.werteNachAnschlag();
  }

  /** The tick ends the copy when its time is up. */
  ticken(): void {
    if (this.laeuftJetzt && this.restMs() <= 0) this.beenden(false);
  }

  // The copy keeps its own clock: its time runs for the whole test, as in a competition.
  pauseAuslassen(): void {}

  /** Escape aborts a running copy. */
  escape(): void {
    this.beenden(true);
  }

  hauptknopf(): void {
    if (this.laeuftJetzt) this.beenden(true);
    else this.starten();
  }

  /** Ends a running copy, scores it, shows the result and prepares the next copy. */
  private beenden(abgebrochen: boolean): void {
    if (!this.laeuftJetzt) return;
    const k = this.k;
    const vergangen = this.vergangenMs();
    this.laeuftJetzt = false;
    k.taktStoppen();
    k.statistikSichern();
    k.fingerleisteZeigen();
    const regeln = k.einstellungen().abschrift;
    const bewertung = bewerten(this.lauf.anschlaege, vergangen, regeln);
    const ergebnis = abschriftErgebnis(bewertung, regeln, abgebrochen ? vergangen : null);
    // An aborted copy "counts as no copy", so the practice over time leaves it out as well.
    if (!abgebrochen) {
      this.k.verlaufBuchen({
        bereich: "abschrift",
        dauerMs: vergangen,
        anschlaege: bewertung.anschlaege,
        fehler: bewertung.fehler,
        apm: bewertung.anschlaegeJeMinute,
        note: bewertung.bestanden ? (bewertung.note?.note ?? null) : null,
      });
    }
    k.ergebnisZeigen(
      ergebnis.werte.map((w) => [w.wert, w.name] as const),
      ergebnis.satz,
      ergebnis.grund,
      ergebnis.titel,
      undefined,
      undefined,
      poseFuerAbschrift(bewertung.bestanden, abgebrochen),
    );
    this.vorbereiten();
  }

  /** The live tiles of the copy. */
  kacheln(): Kachel[] {
    const regeln = this.k.einstellungen().abschrift;
    const stand = bewerten(this.lauf.anschlaege, this.vergangenMs(), regeln);
    return [
      [String(stand.anschlaege), "Anschläge"],
      [String(stand.fehler), "Fehler"],
      [fehlerprozentText(stand.fehlerprozent), "Fehlerprozent"],
      [minutenText(this.restMs() / 1000), this.laeuftJetzt ? "verbleibend" : "Dauer"],
    ];
  }
}
