// What every practice area is to the controller, and the narrow context it works in: the
// shared records, the views of the sheet and the keyboard, the clock and the few things only
// the controller may do (the tick, saving, the result, the monster's line).
import type { Pose } from "../../companion/index.js";
import type { Auswertung, Statistik, Tempo } from "../../core/index.js";
import type { Fortschritt, Lektion } from "../../lessons/index.js";
import type { Speicher } from "../../storage/speicher.js";
import type { Einstellungen } from "../../settings/index.js";
import type { Teil } from "../blatt/fuss.dom.js";
import type { Textanzeige } from "../blatt/textanzeige.dom.js";
import type { Kachel } from "../blatt/werte.dom.js";
import type { Bildschirmtastatur } from "../tastatur/tastatur.dom.js";

/** The three practice areas. */
export type Modus = "frei" | "lektion" | "abschrift";

/** The value names an area. */
export function istModus(wert: string | null | undefined): wert is Modus {
  return wert === "frei" || wert === "lektion" || wert === "abschrift";
}

/** One practice area: it holds what only it needs and answers the screen's events. */
export interface Bereich {
  readonly modus: Modus;
  /** The screen switched to this area: its work starts afresh. */
  betreten(): void;
  /** The screen leaves this area or shows the start page: a pending step is dropped. */
  verlassen(): void;
  /** One typed character. */
  tippen(zeichen: string): void;
  /** One backspace. */
  zurueck(): void;
  /** The repeating tick, after the tiles were refreshed. */
  ticken(): void;
  /** A dialog was open for `ms` milliseconds: that time does not count toward the run. */
  pauseAuslassen(ms: number): void;
  /** The Escape key. */
  escape(): void;
  /** The main button under the sheet ("Fertig", or the copy's start and abort). */
  hauptknopf(): void;
  /** The live measure tiles. */
  kacheln(): Kachel[];
}

/** What an area may use of the screen; the controller gives it, never itself. */
export interface BereichKontext {
  readonly jetzt: () => number;
  readonly zufall: () => number;
  readonly statistik: Statistik;
  readonly tempo: Tempo;
  readonly fortschritt: Fortschritt;
  readonly anzeige: Textanzeige;
  readonly tastatur: Bildschirmtastatur;
  /** The settings in force. */
  einstellungen(): Einstellungen;
  /** Reads from the child's storage. */
  lesen<T>(laden: (speicher: Speicher) => T): T;
  /** Writes into the child's storage, unless the numbers were deleted. */
  sichern(schreiben: (speicher: Speicher) => void): void;
  /** Saves the error and tempo statistics of every keystroke so far. */
  statistikSichern(): void;
  /** Books an evaluated run into the practice over time; with a lesson id, that lesson was passed now. */
  verlaufBuchen(auswertung: Auswertung, geschafft?: string): void;
  fussSetzen(...teile: Teil[]): void;
  /** The label of the main button under the sheet; `haupt` false gives it the quiet look. */
  hauptknopfText(text: string, haupt?: boolean): void;
  taktStarten(): void;
  taktStoppen(): void;
  werteZeigen(): void;
  /** Refreshes the tiles after a keystroke, at most every few milliseconds. */
  werteNachAnschlag(): void;
  fingerleisteZeigen(): void;
  wachstumZeigen(): void;
  wahlZeileBauen(): void;
  eingabeFokussieren(): void;
  sprechen(satz: string, grund: string, id?: string): void;
  /** Mumpel in the corner takes a judged keystroke (now and then he hops or blinks). */
  mumpelRegen(richtig: boolean): void;
  /**
   * Opens the result and lets Mumpel say the line (with its id, aloud); with `weiter`, its main
   * button leads on to that lesson. Mumpel's pose follows the line, unless `pose` is given (a
   * copy has no line of its own).
   */
  ergebnisZeigen(
    kacheln: readonly Kachel[],
    satz: string,
    grund: string,
    titel: string,
    id?: string,
    weiter?: Lektion,
    pose?: Pose,
  ): void;
}
