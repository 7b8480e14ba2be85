// Free practice: an empty sheet whose keystrokes feed the tempo statistics only.
import { freiRueckmeldung } from "../../companion/index.dom.js";
import { FreiesBlatt, messwerte, minutenText, tempoText } from "../../core/index.js";
import type { Kachel } from "../blatt/werte.dom.js";
import type { Bereich, BereichKontext } from "./bereich.js";

/** The free sheet and what happens on it. */
export class FreiBereich implements Bereich {
  readonly modus = "frei";
  private readonly blatt = new FreiesBlatt();

  constructor(private readonly k: BereichKontext) {}

  /** Clears the sheet for free practice and shows its line. */
  betreten(): void {
    this.blatt.leeren();
    this.k.fussSetzen("Schreib einfach drauflos — hier gibt es nichts abzutippen. ", { kbd: "Esc" }, " wertet aus.");
    this.k.anzeige.blattZeigen("");
    this.k.tastatur.tasteZeigen(null);
  }

  verlassen(): void {}

  /** One free keystroke: booked into the tempo with the pause before it. */
  tippen(zeichen: string): void {
    const k = this.k;
    if (this.blatt.leer) k.taktStarten();
    const abstand = this.blatt.tippe(zeichen, k.jetzt());
    k.tempo.buchen(zeichen, abstand);
    // Without a target every keystroke is a hit.
    k.tastatur.tasteBlinken(zeichen, true);
    k.mumpelRegen(true);
    k.anzeige.blattZeigen(this.blatt.zeichen.join(""));
    k.werteZeigen();
  }

  /** One backspace on the free sheet. */
  zurueck(): void {
    this.blatt.rueck(this.k.jetzt());
    this.k.anzeige.blattZeigen(this.blatt.zeichen.join(""));
    this.k.werteZeigen();
  }

  ticken(): void {}

  pauseAuslassen(ms: number): void {
    this.blatt.verschieben(ms);
  }

  escape(): void {
    this.auswerten();
  }

  hauptknopf(): void {
    this.auswerten();
  }

  /** "Blatt leeren": clears the sheet without an evaluation. */
  leeren(): void {
    this.blatt.leeren();
    this.k.anzeige.blattZeigen("");
    this.k.taktStoppen();
    this.k.werteZeigen();
    this.k.eingabeFokussieren();
  }

  /** The live tiles of the free sheet. */
  kacheln(): Kachel[] {
    const stand = this.blatt.stand(this.k.jetzt());
    const werte = messwerte(stand.anschlaege, 0, stand.dauerMs);
    return [
      [tempoText(werte.apm, stand.dauerMs), "Anschläge/min"],
      [String(stand.anschlaege), "Anschläge"],
      [String(stand.korrekturen), "Rücktasten"],
      [minutenText(werte.sekunden), "Zeit"],
    ];
  }

  /** Evaluates the sheet: the monster's answer over the whole tempo history, then a fresh sheet. */
  private auswerten(): void {
    const k = this.k;
    k.taktStoppen();
    k.statistikSichern();
    k.fingerleisteZeigen();
    const stand = this.blatt.stand(k.jetzt());
    if (stand.anschlaege === 0) return;
    const werte = messwerte(stand.anschlaege, 0, stand.dauerMs);
    k.verlaufBuchen({ bereich: "frei", dauerMs: stand.dauerMs, anschlaege: stand.anschlaege, fehler: 0, apm: werte.apm });
    const langsamstes = k.tempo.langsamsteZeichen(1)[0];
    const zeile = freiRueckmeldung(
      stand.anschlaege,
      stand.korrekturen,
      werte.apm,
      k.tempo.langsamsterFinger(),
      langsamstes == null ? null : { zeichen: langsamstes.was, schnittMs: langsamstes.schnittMs },
      k.tempo.schnittMs(),
      k.zufall,
    );
    k.ergebnisZeigen(
      [
        [tempoText(werte.apm, stand.dauerMs), "Anschläge/min"],
        [String(stand.anschlaege), "Anschläge"],
        [String(stand.korrekturen), "Rücktasten"],
        [minutenText(werte.sekunden), "geschrieben"],
      ],
      zeile.satz,
      zeile.grund,
      "Freies Üben",
      zeile.id,
    );
    this.blatt.leeren();
    k.anzeige.blattZeigen("");
    k.werteZeigen();
  }
}
