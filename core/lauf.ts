// A run over a fixed target text: every keystroke is judged against the expected
// character, and the run always moves on, right or wrong.

/** One judged keystroke. */
export interface Anschlag {
  /** What was typed. */
  readonly zeichen: string;
  /** The target character at the position where it was typed. */
  readonly erwartet: string;
  /** `zeichen` equals `erwartet` exactly. */
  readonly richtig: boolean;
}

/** What one keystroke did to a run. */
export type TippErgebnis = "ignoriert" | "richtig" | "falsch" | "fertig";

/** A typing run over a target text; positions count UTF-16 code units. */
export class Lauf {
  /** The target text. */
  readonly text: string;
  /** Index of the next character to type; always the length of `anschlaege`. */
  position = 0;
  /** The keystrokes still standing; entry i was typed at position i. */
  readonly anschlaege: Anschlag[] = [];
  /** Every position at which a wrong keystroke was ever typed. */
  readonly fehlerstellen = new Set<number>();
  /** Time of the first keystroke. */
  begonnen: number | null = null;
  /** Time of the keystroke that reached the end; cleared when one is taken back. */
  beendet: number | null = null;

  constructor(text: string) {
    this.text = text;
  }

  /** The whole text has been typed. */
  get fertig(): boolean {
    return this.position >= this.text.length;
  }

  /** The character expected next, or null when the run is finished. */
  get naechstes(): string | null {
    return this.fertig ? null : (this.text[this.position] ?? null);
  }

  /** Keystrokes standing that were right. */
  get richtige(): number {
    let n = 0;
    for (const a of this.anschlaege) if (a.richtig) n++;
    return n;
  }

  /** Keystrokes standing that were wrong; a corrected error no longer counts. */
  get fehler(): number {
    return this.anschlaege.length - this.richtige;
  }

  /** Judges one typed character and moves on. */
  tippe(zeichen: string, jetzt: number = Date.now()): TippErgebnis {
    if (this.fertig) return "ignoriert";
    if (this.begonnen == null) this.begonnen = jetzt;
    const erwartet = this.text[this.position] ?? "";
    const richtig = zeichen === erwartet;
    this.anschlaege.push({ zeichen, erwartet, richtig });
    if (!richtig) this.fehlerstellen.add(this.position);
    this.position++;
    if (this.fertig) {
      this.beendet = jetzt;
      return "fertig";
    }
    return richtig ? "richtig" : "falsch";
  }

  /** Takes the last keystroke back; a finished run becomes unfinished again. */
  rueck(): void {
    if (this.position === 0) return;
    this.position--;
    this.anschlaege.pop();
    this.beendet = null;
  }

  /** Milliseconds from the first keystroke to the end, or to now while running. */
  dauerMs(jetzt: number = Date.now()): number {
    if (this.begonnen == null) return 0;
    return (this.beendet ?? jetzt) - this.begonnen;
  }
}
