// A run over a fixed target text: every keystroke is judged against the expected
// character, and the run always moves on, right or wrong. A slip stays inside its word:
// a space or Enter typed inside a word ends that word, a letter typed where the word is
// over waits in front of the space, and a word typed in place of the next one (the word
// between was left out) or a word typed twice is put where it belongs when its space
// comes, so one slip never turns the rest of the text red.

/** One judged keystroke, or a character of the text that was skipped. */
export interface Anschlag {
  /** What was typed; empty for a skipped character. */
  readonly zeichen: string;
  /** The target character at the position where it was typed. */
  readonly erwartet: string;
  /** `zeichen` equals `erwartet` exactly. */
  readonly richtig: boolean;
  /** A character of the text that was jumped over; it was never typed. */
  readonly ausgelassen?: true;
  /** A keystroke that took no position: typed in front of the space or word it waits before. */
  readonly zuviel?: true;
}

/** What one keystroke did to a run. */
export type TippErgebnis = "ignoriert" | "richtig" | "falsch" | "fertig";

/** A space or a line end: what separates the words of a text. */
export function istTrenner(zeichen: string | undefined): boolean {
  return zeichen === " " || zeichen === "\n";
}

// What one keystroke changed, so that one backspace restores exactly the state before it.
interface Schritt {
  /** Length of the records before the keystroke, and the records it replaced from there. */
  readonly anschlaege: number;
  readonly ersetzt: Anschlag[];
  /** The same for the records by position. */
  readonly stellen: number;
  readonly ersetzteStellen: Anschlag[];
  readonly position: number;
  /** Counts of keys too many it changed, as they were before: position and count. */
  readonly zuviel: [number, number][];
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
  /** One entry per keystroke still standing. */
  readonly #schritte: Schritt[] = [];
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
    const wortAnfang = this.position === this.#wortAnfang(this.position);
    if (istTrenner(erwartet) && istTrenner(zeichen) && !wortAnfang) {
      const neu = this.#neuAusrichten(zeichen, this.position);
      if (neu != null) return this.#abschliessen(neu, jetzt);
    }
    if (zeichen === erwartet) return this.#setzen(zeichen, this.position, jetzt);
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
      if (ende < this.text.length) {
        const neu = this.#neuAusrichten(zeichen, ende);
        if (neu != null) return this.#abschliessen(neu, jetzt);
        return this.#setzen(zeichen, ende, jetzt);
      }
    }
    return this.#setzen(zeichen, this.position, jetzt);
  }

  /** Takes the last keystroke back, with everything it skipped or moved; a finished run becomes unfinished again. */
  rueck(): void {
    const schritt = this.#schritte.pop();
    if (schritt == null) return;
    this.anschlaege.length = schritt.anschlaege;
    this.anschlaege.push(...schritt.ersetzt);
    this.#stellen.length = schritt.stellen;
    this.#stellen.push(...schritt.ersetzteStellen);
    this.position = schritt.position;
    for (const [stelle, anzahl] of schritt.zuviel) {
      if (anzahl > 0) this.#zuviel.set(stelle, anzahl);
      else this.#zuviel.delete(stelle);
    }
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

  // The first position of the word that position `i` belongs to (or that begins at `i`).
  #wortAnfang(i: number): number {
    let anfang = i;
    while (anfang > 0 && !istTrenner(this.text[anfang - 1])) anfang--;
    return anfang;
  }

  #schrittBeginnen(): Schritt {
    return {
      anschlaege: this.anschlaege.length,
      ersetzt: [],
      stellen: this.#stellen.length,
      ersetzteStellen: [],
      position: this.position,
      zuviel: [],
    };
  }

  #ausgelassen(i: number): Anschlag {
    this.fehlerstellen.add(i);
    return { zeichen: "", erwartet: this.text[i] ?? "", richtig: false, ausgelassen: true };
  }

  // Books the keystroke at position `ziel`; the positions before it that it jumped over count as skipped.
  #setzen(zeichen: string, ziel: number, jetzt: number): TippErgebnis {
    const schritt = this.#schrittBeginnen();
    for (let i = this.position; i < ziel; i++) {
      const ausgelassen = this.#ausgelassen(i);
      this.#stellen.push(ausgelassen);
      this.anschlaege.push(ausgelassen);
    }
    const erwartet = this.text[ziel] ?? "";
    const anschlag: Anschlag = { zeichen, erwartet, richtig: zeichen === erwartet };
    this.#stellen.push(anschlag);
    this.anschlaege.push(anschlag);
    if (!anschlag.richtig) this.fehlerstellen.add(ziel);
    const gesprungen = ziel > this.position;
    this.position = ziel + 1;
    this.#schritte.push(schritt);
    const ergebnis = this.#abschliessen(schritt, jetzt);
    return ergebnis === "richtig" && gesprungen ? "falsch" : ergebnis;
  }

  #zuvielTippen(zeichen: string, erwartet: string): TippErgebnis {
    const schritt = this.#schrittBeginnen();
    const vorher = this.#zuviel.get(this.position) ?? 0;
    schritt.zuviel.push([this.position, vorher]);
    this.anschlaege.push({ zeichen, erwartet, richtig: false, zuviel: true });
    this.#zuviel.set(this.position, vorher + 1);
    this.fehlerstellen.add(this.position);
    this.#schritte.push(schritt);
    return "falsch";
  }

  #abschliessen(schritt: Schritt, jetzt: number): TippErgebnis {
    if (this.fertig) {
      this.beendet = jetzt;
      return "fertig";
    }
    const letzte = this.anschlaege[this.anschlaege.length - 1];
    return letzte?.richtig === true && this.position === schritt.position + 1 ? "richtig" : "falsch";
  }

  // A space or Enter ends the word the run is in, at the text's separator `ende`. When the
  // word typed is not that word but the next one, the word between was left out: it counts as
  // skipped and the typed word stands on the next one. When it is the word before, typed a
  // second time, it takes no place: its keys wait in front of the word. Anything else stays.
  #neuAusrichten(zeichen: string, ende: number): Schritt | null {
    const anfang = this.#wortAnfang(ende);
    if (this.position <= anfang) return null;
    const getippt = this.#getipptesWort(anfang, ende);
    if (getippt === this.text.slice(anfang, ende)) return null;
    let naechstesEnde = ende + 1;
    while (naechstesEnde < this.text.length && !istTrenner(this.text[naechstesEnde])) naechstesEnde++;
    if (naechstesEnde < this.text.length && getippt === this.text.slice(ende + 1, naechstesEnde)) {
      return this.#umsetzen(anfang, ende, (schritt) => {
        for (let i = anfang; i <= ende; i++) {
          const ausgelassen = this.#ausgelassen(i);
          this.#stellen.push(ausgelassen);
          this.anschlaege.push(ausgelassen);
        }
        for (let i = ende + 1; i <= naechstesEnde; i++) {
          const erwartet = this.text[i] ?? "";
          const z = i < naechstesEnde ? erwartet : zeichen;
          const anschlag: Anschlag = { zeichen: z, erwartet, richtig: z === erwartet };
          if (!anschlag.richtig) this.fehlerstellen.add(i);
          this.#stellen.push(anschlag);
          this.anschlaege.push(anschlag);
        }
        this.position = naechstesEnde + 1;
        return schritt;
      });
    }
    const vorige = anfang - 1;
    if (vorige > 0 && getippt === this.text.slice(this.#wortAnfang(vorige), vorige)) {
      return this.#umsetzen(anfang, ende, (schritt) => {
        const erwartet = this.text[anfang] ?? "";
        for (const z of getippt + zeichen) this.anschlaege.push({ zeichen: z, erwartet, richtig: false, zuviel: true });
        const vorher = this.#zuviel.get(anfang) ?? 0;
        schritt.zuviel.push([anfang, vorher]);
        this.#zuviel.set(anfang, vorher + getippt.length + 1);
        this.fehlerstellen.add(anfang);
        this.position = anfang;
        return schritt;
      });
    }
    return null;
  }

  // The characters struck for the word from `anfang`, in order: those on its positions and the
  // keys too many waiting in front of its separator `ende`.
  #getipptesWort(anfang: number, ende: number): string {
    let wort = "";
    for (let i = anfang; i < this.position; i++) wort += this.#stellen[i]?.zeichen ?? "";
    if (this.position === ende) {
      const zuviel = this.#zuviel.get(ende) ?? 0;
      for (let i = this.anschlaege.length - zuviel; i < this.anschlaege.length; i++) wort += this.anschlaege[i]?.zeichen ?? "";
    }
    return wort;
  }

  // Takes the records of the word from `anfang` off the run, keeping them for the backspace,
  // and lets `neu` put the word where it belongs.
  #umsetzen(anfang: number, ende: number, neu: (schritt: Schritt) => Schritt): Schritt {
    const erster = this.#stellen[anfang];
    const ab = erster == null ? this.anschlaege.length : this.anschlaege.lastIndexOf(erster);
    const schritt: Schritt = {
      anschlaege: ab,
      ersetzt: this.anschlaege.slice(ab),
      stellen: anfang,
      ersetzteStellen: this.#stellen.slice(anfang),
      position: this.position,
      zuviel: [[ende, this.#zuviel.get(ende) ?? 0]],
    };
    this.anschlaege.length = ab;
    this.#stellen.length = anfang;
    this.#zuviel.delete(ende);
    this.#schritte.push(schritt);
    return neu(schritt);
  }
}
