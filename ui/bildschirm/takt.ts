// The controller's single repeating tick.

/**
 * A repeating timer that runs at most once. While the page is hidden (a minimised window, a
 * covered tab) it rests unless `imVerborgenen` says the tick is needed even then (a running
 * copy must end on time); shown again, it ticks once at once and goes on.
 */
export class Takt {
  private handle: ReturnType<typeof setInterval> | null = null;
  /** Ticks since the tick was started or caught up. */
  private anzahl = 0;
  private gewollt = false;
  private verborgen = false;

  /**
   * A tick of `ms` that calls `tick`, telling it whether this is an even tick: counted from
   * the start, every second one, and the one that catches up (with 500 ms, once a second).
   */
  constructor(
    private readonly ms: number,
    private readonly tick: (gerade: boolean) => void,
    private readonly imVerborgenen: () => boolean = () => false,
  ) {}

  /** Starts the tick unless it runs. */
  starten(): void {
    if (!this.gewollt) this.anzahl = 0;
    this.gewollt = true;
    this.stellen();
  }

  /** The tick is on (also while it rests in a hidden page). */
  get laeuft(): boolean {
    return this.gewollt;
  }

  /** Stops the tick. */
  stoppen(): void {
    this.gewollt = false;
    this.stellen();
  }

  /** The page was hidden or shown again. */
  sichtbarkeit(verborgen: boolean): void {
    const wieder = this.verborgen && !verborgen;
    this.verborgen = verborgen;
    this.stellen();
    if (wieder && this.gewollt) {
      this.anzahl = 0;
      this.tick(true);
    }
  }

  private stellen(): void {
    const laufen = this.gewollt && (!this.verborgen || this.imVerborgenen());
    if (laufen && this.handle == null) {
      this.handle = setInterval(() => {
        this.anzahl++;
        this.tick(this.anzahl % 2 === 0);
        // What the tick did may have ended the need to tick while hidden.
        this.stellen();
      }, this.ms);
    } else if (!laufen && this.handle != null) {
      clearInterval(this.handle);
      this.handle = null;
    }
  }
}
