// A run over a fixed target text: every keystroke is judged against the expected
// character, and the run always moves on, right or wrong. A slip stays inside its word:
// a space or Enter typed inside a word ends that word, and a letter typed where the word
// is over waits in front of the space, so one slip never turns the rest of the text red.

/** One judged keystroke, or a character of the text that was skipped. */
export interface Anschlag {
  /** What was typed; empty for a skipped character. */
  readonly zeichen: string;
  /** The target character at the position where it was typed. */
  readonly erwartet: string;
  /** `zeichen` equals `erwartet` exactly. */
  readonly richtig: boolean;
  /** A character of the word that a space or Enter cut short; it was never typed. */
  readonly ausgelassen?: true;
  /** A keystroke typed in front of the space or line end it should have been: it took no position. */
  readonly zuviel?: true;
}

/** What one keystroke did to a run. */
export type TippErgebnis = "ignoriert" | "richtig" | "falsch" | "fertig";

/** A space or a line end: what separates the words of a text. */
export function istTrenner(zeichen: string | undefined): boolean {
  return zeichen === " " || zeichen === "\n";
}

/** A typing run over a target text; positions count UTF-16 code units. */
export class Lauf {
  /** The target text. */
  readonly text: string;
  /** Index of the next character to type. */
  position = 0;
  /** The records standing, in the order they arose: struck keys and skipped characters. */
  readonly anschlaege: Anschlag[] = [];
  /** Every position at which a wrong keystroke, a skipped character or a key too many ever stood. */
  readonly fehlerstellen = new Set<number>();
  /** Time of the first keystroke. */
  begonnen: number | null = null;
  /** Time of the keystroke that reached the end; cleared when one is taken back. */
  beendet: number | null = null;

  /** Entry i is the record that holds position i. */
  readonly #stellen: Anschlag[] = [];
  /** Per keystroke still standing, how many records it added, so one backspace takes exactly it back. */
  readonly #schritte: number[] = [];
  /** Keys too many standing in front of a position, by position. */
  readonly #zuviel = new Map<number, number>();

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

  /** Records standing that were right. */
  get richtige(): number {
    let n = 0;
    for (const a of this.anschlaege) if (a.richtig) n++;
    return n;
  }

  /** Records standing that were wrong, skipped characters included; a corrected error no longer counts. */
  get fehler(): number {
    return this.anschlaege.length - this.richtige;
  }

  /** Keys struck and standing: every record but the skipped characters. */
  get getippt(): number {
    let n = 0;
    for (const a of this.anschlaege) if (a.ausgelassen !== true) n++;
    return n;
  }

  /** The record that holds a position before the current one, or undefined. */
  stelle(i: number): Anschlag | undefined {
    return this.#stellen[i];
  }

  /** The position was typed wrong, skipped, or had keys too many typed in front of it. */
  falschBei(i: number): boolean {
    return this.#stellen[i]?.richtig === false || (this.#zuviel.get(i) ?? 0) > 0;
  }

  /** Judges one typed character and moves on. */
  tippe(zeichen: string, jetzt: number = Date.now()): TippErgebnis {
    if (this.fertig) return "ignoriert";
    if (this.begonnen == null) this.begonnen = jetzt;
    const erwartet = this.text[this.position] ?? "";
    if (zeichen === erwartet) return this.#setzen(zeichen, this.position, jetzt);
    const wortAnfang = this.position === 0 || istTrenner(this.text[this.position - 1]);
    if (istTrenner(erwartet) && !istTrenner(zeichen) && !wortAnfang) {
      // A letter where the word is over: the next word's first letter means the space was left
      // out; any other is a letter too many, which waits in front of the space.
      const danach = this.text[this.position + 1];
      if (zeichen === danach) return this.#setzen(zeichen, this.position + 1, jetzt);
      return this.#zuvielTippen(zeichen, erwartet);
    }
    if (istTrenner(zeichen) && !istTrenner(erwartet)) {
      // A second space waits; a space or Enter inside a word ends the word, when a separator
      // follows it in the text to go on after.
      if (wortAnfang) return this.#zuvielTippen(zeichen, erwartet);
      let ende = this.position;
      while (ende < this.text.length && !istTrenner(this.text[ende])) ende++;
      if (ende < this.text.length) return this.#setzen(zeichen, ende, jetzt);
    }
    return this.#setzen(zeichen, this.position, jetzt);
  }

  /** Takes the last keystroke back, with every character it skipped; a finished run becomes unfinished again. */
  rueck(): void {
    const schritt = this.#schritte.pop();
    if (schritt == null) return;
    const letzte = this.anschlaege[this.anschlaege.length - 1];
    if (letzte?.zuviel === true) {
      this.anschlaege.pop();
      const n = (this.#zuviel.get(this.position) ?? 1) - 1;
      if (n > 0) this.#zuviel.set(this.position, n);
      else this.#zuviel.delete(this.position);
      return;
    }
    this.anschlaege.length -= schritt;
    this.#stellen.length -= schritt;
    this.position -= schritt;
    this.beendet = null;
  }

  /** Leaves out a pause of `ms` milliseconds (a dialog was open) from a run still going on. */
  verschieben(ms: number): void {
    if (ms > 0 && this.begonnen != null && this.beendet == null) this.begonnen += ms;
  }

  /** Milliseconds from the first keystroke to the end, or to now while running. */
  dauerMs(jetzt: number = Date.now()): number {
    if (this.begonnen == null) return 0;
    return (this.beendet ?? jetzt) - this.begonnen;
  }

  // Books the keystroke at position `ziel`; the positions before it that it jumped over count as skipped.
  #setzen(zeichen: string, ziel: number, jetzt: number): TippErgebnis {
    for (let i = this.position; i < ziel; i++) {
      const ausgelassen: Anschlag = { zeichen: "", erwartet: this.text[i] ?? "", richtig: false, ausgelassen: true };
      this.#stellen.push(ausgelassen);
      this.anschlaege.push(ausgelassen);
      this.fehlerstellen.add(i);
    }
    const erwartet = this.text[ziel] ?? "";
    const anschlag: Anschlag = { zeichen, erwartet, richtig: zeichen === erwartet };
    this.#stellen.push(anschlag);
    this.anschlaege.push(anschlag);
    this.#schritte.push(ziel - this.position + 1);
    if (!anschlag.richtig) this.fehlerstellen.add(ziel);
    const gesprungen = ziel > this.position;
    this.position = ziel + 1;
    if (this.fertig) {
      this.beendet = jetzt;
      return "fertig";
    }
    return anschlag.richtig && !gesprungen ? "richtig" : "falsch";
  }

  #zuvielTippen(zeichen: string, erwartet: string): TippErgebnis {
    this.anschlaege.push({ zeichen, erwartet, richtig: false, zuviel: true });
    this.#schritte.push(1);
    this.#zuviel.set(this.position, (this.#zuviel.get(this.position) ?? 0) + 1);
    this.fehlerstellen.add(this.position);
    return "falsch";
  }
}
