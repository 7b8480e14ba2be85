// The empty sheet of free practice: no target, only what was typed and the time
// before each keystroke.

/** A snapshot of a free-typing sheet. */
export interface BlattStand {
  readonly text: string;
  readonly anschlaege: number;
  readonly korrekturen: number;
  readonly dauerMs: number;
}

/** The free-typing sheet. */
export class FreiesBlatt {
  /** The characters typed and not taken back, newlines included. */
  readonly zeichen: string[] = [];
  private _anschlaege = 0;
  private _korrekturen = 0;
  private _begonnen: number | null = null;
  private _zuletzt: number | null = null;

  /** Nothing was typed since the last clearing (taking everything back does not count). */
  get leer(): boolean {
    return this._anschlaege === 0;
  }

  /** Adds one character; answers the milliseconds since the previous keystroke or taking back. */
  tippe(zeichen: string, jetzt: number = Date.now()): number | null {
    const abstand = this._zuletzt == null ? null : jetzt - this._zuletzt;
    if (this._begonnen == null) this._begonnen = jetzt;
    this._zuletzt = jetzt;
    this.zeichen.push(zeichen);
    this._anschlaege++;
    return abstand;
  }

  /** Removes the last character; on an empty sheet nothing happens. */
  rueck(jetzt: number = Date.now()): void {
    if (this.zeichen.length === 0) return;
    this.zeichen.pop();
    this._korrekturen++;
    this._zuletzt = jetzt;
  }

  /** Clears the sheet and every count. */
  leeren(): void {
    this.zeichen.length = 0;
    this._anschlaege = 0;
    this._korrekturen = 0;
    this._begonnen = null;
    this._zuletzt = null;
  }

  /**
   * Leaves out a pause of `ms` milliseconds (a dialog was open): the sheet's duration and the
   * interval before the next keystroke run as if the pause had not happened.
   */
  verschieben(ms: number): void {
    if (!(ms > 0)) return;
    if (this._begonnen != null) this._begonnen += ms;
    if (this._zuletzt != null) this._zuletzt += ms;
  }

  /** The sheet's text and counts as of `jetzt`. */
  stand(jetzt: number = Date.now()): BlattStand {
    return {
      text: this.zeichen.join(""),
      anschlaege: this._anschlaege,
      korrekturen: this._korrekturen,
      dauerMs: this._begonnen == null ? 0 : jetzt - this._begonnen,
    };
  }
}
