// The controller's single repeating tick.

/** A repeating timer that runs at most once; the page's timers unless others are given. */
export class Takt {
  private handle: ReturnType<typeof setInterval> | null = null;

  /** A tick of `ms` that calls `tick`. */
  constructor(
    private readonly ms: number,
    private readonly tick: () => void,
  ) {}

  /** Starts the tick unless it runs. */
  starten(): void {
    if (this.handle == null) this.handle = setInterval(this.tick, this.ms);
  }

  /** Stops the tick. */
  stoppen(): void {
    if (this.handle == null) return;
    clearInterval(this.handle);
    this.handle = null;
  }
}
