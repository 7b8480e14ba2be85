// What a text-input event of the hidden input means for the practice screen, and how composed
// characters (dead keys, input methods) are typed exactly once.

/** What one text-input event asks of the practice screen. */
export type EingabeAktion =
  | { art: "zeichen"; zeichen: string[] }
  | { art: "zurueck" }
  | { art: "nichts" };

const NICHTS: EingabeAktion = { art: "nichts" };
const ZURUECK: EingabeAktion = { art: "zurueck" };

// Split by code point, so a character outside the basic plane reaches the run whole.
function zeichenAus(daten: string | null): EingabeAktion {
  if (daten == null || daten === "") return NICHTS;
  return { art: "zeichen", zeichen: Array.from(daten) };
}

/** The action for an input type and its text data, without regard to compositions. */
export function aktionFuer(eingabeTyp: string, daten: string | null): EingabeAktion {
  switch (eingabeTyp) {
    case "insertText":
    case "insertCompositionText":
    case "insertFromPaste":
      return zeichenAus(daten);
    case "insertLineBreak":
    case "insertParagraph":
      return { art: "zeichen", zeichen: ["\n"] };
    case "deleteContentBackward":
    case "deleteWordBackward":
      return ZURUECK;
    default:
      return NICHTS;
  }
}

// Keys that belong to a composition rather than ending one.
const KOMPOSITIONS_TASTEN = new Set(["Dead", "Process", "Unidentified"]);

/**
 * Follows the compositions of the hidden input. While a dead key or an input method composes,
 * the platform reports the unfinished text ("´" before "é"); only the finished text is typed,
 * once. Platforms differ in how the finished text arrives: as the data of "compositionend",
 * as an "insertFromComposition" or "insertText" inside the composition, or as an "insertText"
 * right after it. Whichever comes first is typed; the same text coming again is not.
 */
export class Zusammensetzung {
  private laeuft = false;
  // The finished text already typed during the current composition.
  private getippt: string | null = null;
  // The text of the composition that just ended, in case the platform sends it once more.
  private nachklang: string | null = null;

  /** True between "compositionstart" and "compositionend". */
  get aktiv(): boolean {
    return this.laeuft;
  }

  /** A composition starts. */
  beginn(): void {
    this.laeuft = true;
    this.getippt = null;
    this.nachklang = null;
  }

  /** The composition ends with its finished text; returns the characters still to type. */
  ende(daten: string | null): string[] {
    const fertig = daten ?? "";
    const schonGetippt = this.getippt === fertig;
    this.laeuft = false;
    this.getippt = null;
    this.nachklang = fertig === "" ? null : fertig;
    return schonGetippt ? [] : Array.from(fertig);
  }

  /** A text-input event; `komponiert` is the event's own composing flag. */
  eingabe(eingabeTyp: string, daten: string | null, komponiert: boolean): EingabeAktion {
    if (eingabeTyp === "insertCompositionText" || eingabeTyp === "deleteCompositionText") return NICHTS;
    const fertigerText = eingabeTyp === "insertText" || eingabeTyp === "insertFromComposition";
    if (this.laeuft || komponiert) {
      if (!fertigerText || daten == null || daten === "" || daten === this.getippt) return NICHTS;
      this.getippt = daten;
      return zeichenAus(daten);
    }
    const nachklang = this.nachklang;
    this.nachklang = null;
    if (fertigerText && nachklang != null && daten === nachklang) return NICHTS;
    if (eingabeTyp === "insertFromComposition") return zeichenAus(daten);
    return aktionFuer(eingabeTyp, daten);
  }

  /** A key goes down; a key outside any composition ends the wait for a repeated text. */
  taste(schluessel: string, komponiert: boolean): void {
    if (!komponiert && !KOMPOSITIONS_TASTEN.has(schluessel)) this.nachklang = null;
  }
}
