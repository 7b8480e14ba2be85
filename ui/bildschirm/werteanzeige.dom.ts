// The four measure tiles of the active area, refreshed on the tick and, in a copy, after a
// keystroke no more often than the scoring can afford.
import type { Kachel, Messkacheln } from "../blatt/index.dom.js";
import type { Bildfolge } from "./bildfolge.js";

/** Smallest pause between two refreshes of the copy test's tiles while typing. */
const KACHEL_MS = 100;

/** Shows the tiles the active area gives. */
export class Werteanzeige {
  private letzteKacheln = Number.NEGATIVE_INFINITY;
  /** The refresh that shows the tiles' final figures after a burst of keys. */
  private kachelNachlauf: number | null = null;

  constructor(
    private readonly kacheln: Messkacheln,
    private readonly werte: () => Kachel[],
    private readonly jetzt: () => number,
    private readonly folge: Bildfolge,
  ) {}

  /** Refreshes the four measure tiles (in their turn of the screen's frames) with the figures of that moment. */
  zeigen(): void {
    this.folge.auffrischen("kacheln", () => this.kacheln.zeigen(this.werte()));
  }

  /**
   * Refreshes the tiles after a keystroke of the copy test at most once per `KACHEL_MS`: scoring
   * goes over every keystroke so far, which a long copy would otherwise pay on every key. A key
   * that falls inside the pause gets a refresh at its end, so the final figures show at once.
   */
  nachAnschlag(): void {
    const warten = KACHEL_MS - (this.jetzt() - this.letzteKacheln);
    if (warten <= 0) {
      this.letzteKacheln = this.jetzt();
      this.zeigen();
      return;
    }
    // The last key of a burst still shows: one refresh follows when the pause is over.
    this.kachelNachlauf ??= window.setTimeout(() => {
      this.kachelNachlauf = null;
      this.letzteKacheln = this.jetzt();
      this.zeigen();
    }, warten);
  }
}
