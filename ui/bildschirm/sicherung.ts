// The one way the screen writes the child's records back: nothing once the numbers were
// deleted, and the keystrokes of an unfinished piece before the page goes.
import type { Auswertung, Statistik, Tempo, Verlauf } from "../../core/index.js";
import type { Speicher } from "../../storage/speicher.js";

/** The records the screen saves, and what follows a booked evaluation. */
export interface SicherungTeile {
  readonly speicher: Speicher;
  readonly statistik: Statistik;
  readonly tempo: Tempo;
  readonly verlauf: Verlauf;
  readonly jetzt: () => number;
  /** After an evaluation was booked: the weak keys are drawn again. */
  nachVerlauf(): void;
}

/** Writes the records in memory into the child's storage until the numbers are deleted. */
export class Sicherung {
  /** Set once the numbers were deleted: nothing in memory may be written back any more. */
  private verworfen = false;
  /** Keystrokes were booked in memory since the statistics were last saved. */
  private ungesichert = false;

  constructor(private readonly t: SicherungTeile) {}

  /**
   * Every write of the records in memory goes through here: once the numbers were deleted,
   * nothing is written back any more.
   */
  sichern(schreibe: (speicher: Speicher) => void): void {
    if (!this.verworfen) schreibe(this.t.speicher);
  }

  /** A keystroke was booked in memory and is not saved yet. */
  angeschlagen(): void {
    this.ungesichert = true;
  }

  /** Saves the statistics of every keystroke so far. */
  statistikSichern(): void {
    this.ungesichert = false;
    this.sichern((speicher) => {
      this.t.statistik.speichern(speicher);
      this.t.tempo.speichern(speicher);
    });
  }

  /** Books an evaluation into the practice over time, saves it and redraws the weak keys. */
  verlaufBuchen(auswertung: Auswertung, geschafft?: string): void {
    const jetzt = this.t.jetzt();
    this.t.verlauf.buchen(auswertung, jetzt);
    if (geschafft != null) this.t.verlauf.geschafftBuchen(geschafft, jetzt);
    this.sichern((speicher) => this.t.verlauf.speichern(speicher));
    this.t.nachVerlauf();
  }

  /** Saves the statistics when keystrokes came in since the last save: before the page goes away. */
  offenesSichern(): void {
    if (this.ungesichert) this.statistikSichern();
  }

  /** Stops every later write of the records in memory (their stored forms are being deleted). */
  verwerfen(): void {
    this.verworfen = true;
  }
}
