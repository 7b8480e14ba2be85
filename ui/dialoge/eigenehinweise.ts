// The texts of the own-text dialog: the live count, the warnings and the delete question.
import { bereinigen } from "../../copytest/index.js";

/** The longest own text, in characters after cleaning, that is saved. */
export const HOECHSTLAENGE = 50000;

/** Warning for a chosen file that holds a NUL character. */
export const KEINE_TEXTDATEI =
  "Das sieht nicht nach einer Textdatei aus. Speicher sie als .txt und versuch es noch einmal.";

/** A whole number with full stops between the groups of thousands, as in German. */
export function tausender(n: number): string {
  return String(Math.trunc(n)).replace(/\B(?=(\d{3})+(?!\d))/g, ".");
}

/** The warning for a text that is longer than an own text may be. */
export function zuLangText(laenge: number): string {
  return (
    "Der Text ist zu lang: " +
    tausender(laenge) +
    " Zeichen. Höchstens " +
    tausender(HOECHSTLAENGE) +
    " Zeichen passen hinein."
  );
}

/** What the dialog shows under the text field for a raw text. */
export interface Hinweis {
  /** The count line; empty for an empty text. */
  zaehlung: string;
  /** The warning line, or null when the warning stays hidden. */
  warnung: string | null;
}

/** The count line and warning for the raw text of the text field. */
export function hinweisFuer(roh: string): Hinweis {
  if (roh.trim() === "") return { zaehlung: "", warnung: null };
  const { text, ersetzt, rest } = bereinigen(roh);
  let zaehlung = text.length + " Zeichen";
  if (ersetzt > 0) {
    const zeichen = ersetzt === 1 ? " nicht tippbares Zeichen wird" : " nicht tippbare Zeichen werden";
    zaehlung += " · " + ersetzt + zeichen + " ersetzt (typografische Anführungszeichen, Gedankenstriche und Ähnliches)";
  }
  const warnungen: string[] = [];
  if (text.length > HOECHSTLAENGE) warnungen.push(zuLangText(text.length));
  if (rest.length > 0) warnungen.push("Diese Zeichen bleiben untippbar und würden als Fehler zählen: " + rest.join(" "));
  return { zaehlung, warnung: warnungen.length > 0 ? warnungen.join(" ") : null };
}

/** The yes/no question before an own text is deleted. */
export function loeschFrage(titel: string): string {
  return "\u201E" + titel + "\u201C löschen?";
}
