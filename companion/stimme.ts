// The monster's voice: plays the recording of a line, one at a time, with the child's settings.

/** The voice part of the settings: on or off, and the volume from 0 to 1. */
export interface StimmEinstellung {
  readonly an: boolean;
  readonly lautstaerke: number;
}

/** One playable recording, made for a single line and never reused after it ends or is paused. */
export interface Klang {
  /** Volume from 0 to 1. */
  lautstaerke: number;
  /** Asks to play; the answer may be a refusal (a rejected promise), for example without a user gesture. */
  abspielen(): Promise<void> | void;
  /** Pauses the clip for good. */
  anhalten(): void;
  /** Registers a callback for a recording that failed to load or to decode. */
  beiFehler(rueckruf: () => void): void;
  /** Registers a callback for the end of playing. */
  beiEnde(rueckruf: () => void): void;
}

/** Makes a playable clip for a recording path. */
export type KlangFabrik = (pfad: string) => Klang;

/** The path of a line's recording among the program's assets. */
export function aufnahmePfad(id: string): string {
  return "/stimme/" + id + ".mp3";
}

/** Plays the monster's lines: one clip at a time, silent for recordings that failed before. */
export class Stimme {
  /** Lines whose recording failed to load; they are not tried again while the program runs. */
  readonly fehlend = new Set<string>();
  private _einstellung: StimmEinstellung;
  private _laeuft: Klang | null = null;

  /** A voice with the given setting that makes its clips with `bauen`. */
  constructor(
    einstellung: StimmEinstellung,
    /** Makes the clip for a recording path. */
    readonly bauen: KlangFabrik,
  ) {
    this._einstellung = { an: einstellung.an, lautstaerke: einstellung.lautstaerke };
  }

  /** The setting in force. */
  get einstellung(): StimmEinstellung {
    return this._einstellung;
  }

  /** The clip that is playing, or null. */
  get laeuft(): Klang | null {
    return this._laeuft;
  }

  /** Puts a new setting in force: a playing clip takes the new volume, or stops when the voice is off. */
  einstellen(einstellung: StimmEinstellung): void {
    this._einstellung = { an: einstellung.an, lautstaerke: einstellung.lautstaerke };
    if (!einstellung.an) this.stoppen();
    else if (this._laeuft !== null) this._laeuft.lautstaerke = einstellung.lautstaerke;
  }

  /** Cuts off the clip that is playing, if any. */
  stoppen(): void {
    const klang = this._laeuft;
    if (klang === null) return;
    this._laeuft = null;
    klang.anhalten();
  }

  /** Plays the recording of a line and answers whether a clip was started. */
  sagen(id: string): boolean {
    if (!this._einstellung.an || this.fehlend.has(id)) return false;
    this.stoppen();
    const klang = this.bauen(aufnahmePfad(id));
    klang.lautstaerke = this._einstellung.lautstaerke;
    // A replaced clip may still report a missing recording, but it must never clear the clip
    // that replaced it.
    klang.beiFehler(() => {
      this.fehlend.add(id);
      if (this._laeuft === klang) this._laeuft = null;
    });
    klang.beiEnde(() => {
      if (this._laeuft === klang) this._laeuft = null;
    });
    this._laeuft = klang;
    // The web view refuses to play before the child has touched the page; the line's text is
    // shown anyway, so a refusal is not worth a word.
    try {
      const antwort = klang.abspielen();
      if (antwort !== undefined) antwort.catch(() => undefined);
    } catch {
      // Refused synchronously: the same as a refused promise.
    }
    return true;
  }
}
