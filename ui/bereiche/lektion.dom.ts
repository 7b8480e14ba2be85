// Lesson mode: pieces of a series, their keystrokes, and the evaluation of a series.
import { geschafftRueckmeldung, laufRueckmeldung } from "../../companion/index.dom.js";
import { Lauf, messwerte, minutenText, prozentText, tempoText } from "../../core/index.js";
import { untippbareZusammenfassen } from "../../copytest/index.js";
import { LEKTIONEN, MINDEST_ANSCHLAEGE, type Lektion, bestwertZaehlt, satzWaehlen, schwachstellen, schwachstellenText, uebungstext, zielFuer } from "../../lessons/index.js";
import { LEKTION } from "../../storage/schluessel.js";
import { schreiben } from "../../storage/speicher.js";
import type { Kachel } from "../blatt/werte.dom.js";
import type { Bereich, BereichKontext } from "./bereich.js";
import { rekordLesen, rekordSchreiben } from "./gemerkt.js";
import { STUECKE_JE_RUNDE, Lektionsrunde, rundenstand } from "./runde.js";

/** Pause between a finished lesson piece and the next step. */
const SCHRITT_MS = 320;

/**
 * Books the run's newest keystroke into the error statistics at once (an error stays there
 * even when it is taken back), marks it on the sheet and lights the next key.
 */
export function anschlagBuchen(k: BereichKontext, lauf: Lauf): void {
  const anschlag = lauf.anschlaege[lauf.anschlaege.length - 1];
  if (anschlag == null) return;
  k.statistik.buchen(anschlag);
  // The display reads the line's geometry first, before the keyboard writes its classes.
  k.anzeige.laufAktualisieren(lauf);
  k.tastatur.tasteBlinken(anschlag.erwartet, anschlag.richtig);
  k.tastatur.tasteZeigen(lauf.naechstes);
  k.mumpelRegen(anschlag.richtig);
}

/** The lesson series over the current lesson or an own text. */
export class LektionsBereich implements Bereich {
  readonly modus = "lektion";
  private aktuell: Lektion;
  private eigen: string | null = null;
  private letzterSatz: string | null = null;
  private lauf = new Lauf("");
  private runde = new Lektionsrunde();
  /** Counts every new piece and every leaving, so a pending step knows it is stale. */
  private schrittFolge = 0;
  /** A finished piece waits for its next step. */
  private pausiert = false;

  constructor(
    private readonly k: BereichKontext,
    lektion: Lektion,
  ) {
    this.aktuell = lektion;
  }

  /** The current lesson. */
  get lektion(): Lektion {
    return this.aktuell;
  }

  /** The own text practised instead of a lesson, or null. */
  get eigenerText(): string | null {
    return this.eigen;
  }

  /** Makes a lesson current and remembers it; an own text ends here. */
  lektionSetzen(lektion: Lektion): void {
    this.aktuell = lektion;
    this.eigen = null;
    this.k.sichern((speicher) => schreiben(speicher, LEKTION, lektion.id));
  }

  /** Practises an own text instead of the lesson's pieces. */
  eigenenTextSetzen(text: string): void {
    this.eigen = text;
  }

  betreten(): void {
    this.neuesStueck(true);
  }

  verlassen(): void {
    this.schrittVerwerfen();
  }

  /** Starts the next lesson piece, in a fresh series when asked. */
  neuesStueck(neueSerie: boolean): void {
    this.schrittVerwerfen();
    if (neueSerie) {
      this.runde = new Lektionsrunde();
      this.k.taktStoppen();
    }
    const k = this.k;
    this.lauf = new Lauf(this.stueckText());
    k.anzeige.laufZeigen(this.lauf);
    const nummer = Math.min(this.runde.stuecke + 1, STUECKE_JE_RUNDE);
    k.fussSetzen("Text " + nummer + " von " + STUECKE_JE_RUNDE + " · ", { kbd: "Esc" }, " beendet · ", { kbd: "Rücktaste" }, " nimmt zurück");
    k.tastatur.tasteZeigen(this.lauf.naechstes);
    k.werteZeigen();
    k.wahlZeileBauen();
  }

  /** The text of the next lesson piece. */
  private stueckText(): string {
    const k = this.k;
    // A text kept from before its emoji were cleaned still gives each one position.
    if (this.eigen != null) return untippbareZusammenfassen(this.eigen);
    if (this.aktuell.id === "schwaechen") {
      const text = schwachstellenText(schwachstellen(k.statistik, k.tempo), undefined, k.zufall);
      if (text != null) return text;
      this.aktuell = k.fortschritt.naechste(LEKTIONEN);
      k.sprechen(
        "Ich weiß noch nicht, wo es bei dir hakt. Üb ein paar Zeilen, dann baue ich dir eine Übung daraus.",
        "noch keine Schwachstelle gemessen",
      );
      // With every other lesson passed the next lesson is this one again, and it has no keys of
      // its own to draw from: whole sentences practise everything the child has learnt.
      if (this.aktuell.id === "schwaechen") return this.satz();
    }
    if (this.aktuell.id === "saetze") return this.satz();
    return uebungstext(this.aktuell, undefined, k.zufall);
  }

  private satz(): string {
    const gewaehlt = satzWaehlen(this.letzterSatz, this.k.zufall);
    this.letzterSatz = gewaehlt;
    return gewaehlt;
  }

  /** One keystroke of a lesson piece. */
  tippen(zeichen: string): void {
    const k = this.k;
    const jetzt = k.jetzt();
    // The series' clock starts with the first key, even one the run ignores.
    if (this.runde.begonnen == null) {
      this.runde.begonnen = jetzt;
      k.taktStarten();
    }
    const ergebnis = this.lauf.tippe(zeichen, jetzt);
    if (ergebnis === "ignoriert") return;
    anschlagBuchen(k, this.lauf);
    // A finished piece joins the series first, so the tiles show the series with it.
    if (ergebnis === "fertig") this.runde.stueckDazu(this.lauf);
    k.werteZeigen();
    if (ergebnis !== "fertig") return;

    k.sichern((speicher) => k.statistik.speichern(speicher));
    if (this.lauf.getippt >= MINDEST_ANSCHLAEGE) {
      k.fortschritt.durchgang(this.aktuell);
      k.sichern((speicher) => k.fortschritt.speichern(speicher));
      k.wachstumZeigen();
    }
    k.fingerleisteZeigen();
    this.schrittPlanen(() => {
      if (this.runde.stuecke >= STUECKE_JE_RUNDE) this.auswerten();
      else this.neuesStueck(false);
    });
  }

  /** One backspace; nothing while a finished piece waits for its next step. */
  zurueck(): void {
    if (this.pausiert) return;
    this.lauf.rueck();
    this.k.anzeige.laufAktualisieren(this.lauf);
    this.k.tastatur.tasteZeigen(this.lauf.naechstes);
    this.k.werteZeigen();
  }

  ticken(): void {}

  pauseAuslassen(ms: number): void {
    if (this.runde.begonnen != null) this.runde.begonnen += ms;
    this.lauf.verschieben(ms);
  }

  escape(): void {
    this.auswerten();
  }

  hauptknopf(): void {
    this.auswerten();
  }

  /** The live tiles of a series. */
  kacheln(): Kachel[] {
    const stand = rundenstand(this.runde, this.lauf, this.k.jetzt());
    const werte = messwerte(stand.anschlaege, stand.fehler, stand.dauerMs);
    return [
      [tempoText(werte.apm, stand.dauerMs), "Anschläge/min"],
      [prozentText(werte.genauigkeit), "richtig"],
      [String(stand.fehler), "Fehler"],
      [minutenText(werte.sekunden), "Zeit"],
    ];
  }

  /** Evaluates the series: books it, lets the monster answer and starts a fresh series. */
  private auswerten(): void {
    const k = this.k;
    k.taktStoppen();
    k.statistikSichern();
    k.fingerleisteZeigen();
    const stand = rundenstand(this.runde, this.lauf, k.jetzt());
    if (stand.anschlaege === 0) return;
    const werte = messwerte(stand.anschlaege, stand.fehler, stand.dauerMs);
    const rekord = k.lesen(rekordLesen);
    const gebucht = stand.anschlaege >= MINDEST_ANSCHLAEGE;
    const offenesStueck = !this.lauf.fertig && this.lauf.getippt >= MINDEST_ANSCHLAEGE;
    const ziel = zielFuer(this.aktuell, k.einstellungen().lektionsziele);
    let geschafft = false;
    if (gebucht) {
      geschafft = k.fortschritt.buchen({ ...this.aktuell, ziel }, werte.apm, werte.genauigkeit, offenesStueck);
      // Only the first pass has a day to note; a lesson passed before days were kept keeps none.
      k.verlaufBuchen(
        { bereich: this.aktuell.id, dauerMs: stand.dauerMs, anschlaege: stand.anschlaege, fehler: stand.fehler, apm: werte.apm },
        geschafft ? this.aktuell.id : undefined,
      );
      k.sichern((speicher) => k.fortschritt.speichern(speicher));
      k.wachstumZeigen();
    }
    const zeile = geschafft
      ? geschafftRueckmeldung(this.aktuell, werte, k.zufall)
      : laufRueckmeldung(werte, k.statistik.schwaechen(), rekord, ziel, k.zufall);
    // Like the lesson's best speed, the record only rises with the goal's accuracy.
    if (gebucht && bestwertZaehlt(werte.genauigkeit, ziel) && (rekord == null || werte.apm > rekord)) {
      k.sichern((speicher) => rekordSchreiben(speicher, werte.apm));
    }
    const titel = geschafft ? "Geschafft!" : "Lektion: " + this.aktuell.name;
    // A passed lesson leads on to the lesson the start page suggests, when one is still open.
    const naechste = k.fortschritt.naechste(LEKTIONEN);
    const weiter = geschafft && !k.fortschritt.fuer(naechste.id).geschafft ? naechste : undefined;
    k.ergebnisZeigen(
      [
        [tempoText(werte.apm, stand.dauerMs), "Anschläge/min"],
        [prozentText(werte.genauigkeit), "richtig"],
        [String(werte.fehler), "Fehler"],
        [minutenText(werte.sekunden), "geübt"],
      ],
      zeile.satz,
      zeile.grund,
      titel,
      zeile.id,
      weiter,
    );
    k.wahlZeileBauen();
    this.neuesStueck(true);
  }

  /** Waits the step after a finished piece, then runs `weiter` unless something moved on. */
  private schrittPlanen(weiter: () => void): void {
    const folge = ++this.schrittFolge;
    this.pausiert = true;
    window.setTimeout(() => {
      if (folge !== this.schrittFolge) return;
      this.pausiert = false;
      weiter();
    }, SCHRITT_MS);
  }

  private schrittVerwerfen(): void {
    this.schrittFolge++;
    this.pausiert = false;
  }
}
