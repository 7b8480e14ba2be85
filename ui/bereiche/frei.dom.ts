// Free practice: an empty sheet whose keystrokes feed the tempo statistics only.
import { freiRueckmeldung } from "../../companion/index.dom.js";
import { ganzzahlText, messwerte, minutenText } from "../../core/index.js";
import type { Steuerung } from "../bildschirm/steuerung.dom.js";
import type { Kachel } from "../bildschirm/werte.dom.js";

/** Clears the sheet for free practice and shows its line. */
export function vorbereiten(s: Steuerung): void {
  s.blatt.leeren();
  s.fussSetzen("Schreib einfach drauflos — hier gibt es nichts abzutippen. ", { kbd: "Esc" }, " wertet aus.");
  s.anzeige.blattZeigen("");
  s.tastatur.tasteZeigen(null);
}

/** One free keystroke: booked into the tempo with the pause before it. */
export function tippen(s: Steuerung, zeichen: string): void {
  if (s.blatt.leer) s.taktStarten();
  const abstand = s.blatt.tippe(zeichen, s.jetzt());
  s.tempo.buchen(zeichen, abstand);
  // Without a target every keystroke is a hit.
  s.tastatur.tasteBlinken(zeichen, true);
  s.anzeige.blattZeigen(s.blatt.zeichen.join(""));
  s.werteZeigen();
}

/** One backspace on the free sheet. */
export function zurueck(s: Steuerung): void {
  s.blatt.rueck(s.jetzt());
  s.anzeige.blattZeigen(s.blatt.zeichen.join(""));
  s.werteZeigen();
}

/** "Blatt leeren": clears the sheet without an evaluation. */
export function leeren(s: Steuerung): void {
  s.blatt.leeren();
  s.anzeige.blattZeigen("");
  s.taktStoppen();
  s.werteZeigen();
  s.eingabeFokussieren();
}

/** The live tiles of the free sheet. */
export function kacheln(s: Steuerung): Kachel[] {
  const stand = s.blatt.stand(s.jetzt());
  const werte = messwerte(stand.anschlaege, 0, stand.dauerMs);
  return [
    [ganzzahlText(werte.apm), "Anschläge/min"],
    [String(stand.anschlaege), "Anschläge"],
    [String(stand.korrekturen), "Rücktasten"],
    [minutenText(werte.sekunden), "Zeit"],
  ];
}

/** Evaluates the sheet: the monster's answer over the whole tempo history, then a fresh sheet. */
export function auswerten(s: Steuerung): void {
  const stand = s.blatt.stand(s.jetzt());
  if (stand.anschlaege === 0) return;
  const werte = messwerte(stand.anschlaege, 0, stand.dauerMs);
  const langsamstes = s.tempo.langsamsteZeichen(1)[0];
  const zeile = freiRueckmeldung(
    stand.anschlaege,
    stand.korrekturen,
    werte.apm,
    s.tempo.langsamsterFinger(),
    langsamstes == null ? null : { zeichen: langsamstes.was, schnittMs: langsamstes.schnittMs },
    s.tempo.schnittMs(),
    s.zufall,
  );
  s.ergebnisZeigen(
    [
      [ganzzahlText(werte.apm), "Anschläge/min"],
      [String(stand.anschlaege), "Anschläge"],
      [String(stand.korrekturen), "Rücktasten"],
      [minutenText(werte.sekunden), "geschrieben"],
    ],
    zeile.satz,
    zeile.grund,
    "Freies Üben",
    zeile.id,
  );
  s.blatt.leeren();
  s.anzeige.blattZeigen("");
  s.werteZeigen();
}
