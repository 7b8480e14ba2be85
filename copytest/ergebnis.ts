// The texts in which a copy's score is shown: number formats and the result of a finished copy.

import { minutenText, tempoText } from "../core/index.js";
import { erlaubteFehlerprozent, type Bewertung } from "./bewertung.js";
import type { AbschriftRegeln, Notenstufe } from "./regeln.js";

/** One shown value of a result: the value's text above its label. */
export interface ErgebnisWert {
  /** The value as shown. */
  wert: string;
  /** The label under the value. */
  name: string;
}

/** Everything the result dialog shows after a copy. */
export interface AbschriftErgebnis {
  /** The dialog's heading. */
  titel: string;
  /** The monster's line. */
  satz: string;
  /** The reason under the line. */
  grund: string;
  /** The four values in the order shown. */
  werte: ErgebnisWert[];
}

/**
 * A percentage rounded up to two decimals, with a decimal comma, then a space and "%": 0.5
 * gives "0,50 %", 0.502 gives "0,51 %". Rounding up keeps a result over a limit from showing
 * as the limit itself; the noise of binary arithmetic is cut off first (at twelve significant
 * digits), so 11 errors in 1,000 keystrokes still read "1,10 %".
 */
export function fehlerprozentText(prozent: number): string {
  const hundertstel = Math.ceil(Number((prozent * 100).toPrecision(12)));
  const betrag = Math.abs(hundertstel);
  const vorzeichen = hundertstel < 0 ? "-" : "";
  return `${vorzeichen}${Math.floor(betrag / 100)},${String(betrag % 100).padStart(2, "0")} %`;
}

/** A grade with its name in parentheses, or "über der Fehlergrenze" when there is none. */
export function notenText(note: Notenstufe | null | undefined): string {
  if (note == null) return "über der Fehlergrenze";
  return `${note.note} (${note.name})`;
}

/**
 * The result of a copy scored under `regeln`. `abgebrochenNachMs` is the elapsed time of an
 * aborted copy, or null when the time ran out; an aborted copy reads as such whatever its score.
 */
export function abschriftErgebnis(
  bewertung: Bewertung,
  regeln: AbschriftRegeln,
  abgebrochenNachMs: number | null = null,
): AbschriftErgebnis {
  const werte: ErgebnisWert[] = [
    { wert: String(bewertung.anschlaege), name: "Anschläge" },
    // A copy aborted within its first two seconds has no speed worth showing.
    { wert: tempoText(bewertung.anschlaegeJeMinute, abgebrochenNachMs ?? regeln.dauerMinuten * 60000), name: "Anschläge/min" },
    { wert: String(bewertung.fehler), name: "Fehler" },
    { wert: fehlerprozentText(bewertung.fehlerprozent), name: "Fehlerprozent" },
  ];
  const fehlerVonErlaubt =
    fehlerprozentText(bewertung.fehlerprozent) +
    " Fehler, erlaubt sind " +
    fehlerprozentText(erlaubteFehlerprozent(regeln.skala));
  if (abgebrochenNachMs != null) {
    return {
      titel: "Abgebrochen",
      satz: "Abgebrochen — das zählt nicht als Abschrift.",
      grund: "nach " + minutenText(abgebrochenNachMs / 1000) + " von " + regeln.dauerMinuten + ":00 Minuten",
      werte,
    };
  }
  if (bewertung.grund === "fehlergrenze") {
    return {
      titel: "Abschrift fertig",
      satz: "Über der Fehlergrenze. Nächstes Mal langsamer — Fehler kosten mehr, als Tempo bringt.",
      grund: fehlerVonErlaubt,
      werte,
    };
  }
  if (bewertung.grund === "mindestleistung") {
    return {
      titel: "Abschrift fertig",
      satz:
        "Sauber geschrieben, aber zu wenig: " +
        bewertung.anschlaege +
        " von " +
        regeln.mindestAnschlaege +
        " Anschlägen.",
      grund: "Note wäre " + notenText(bewertung.note) + " gewesen",
      werte,
    };
  }
  return {
    titel: "Abschrift fertig",
    satz: "Bestanden mit Note " + notenText(bewertung.note) + ".",
    grund: fehlerVonErlaubt,
    werte,
  };
}
