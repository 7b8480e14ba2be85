// The order in which the screen's regions draw a keystroke. Without a graphics chip the engine
// repaints, per frame, the one rectangle around everything that changed in it: a keystroke
// that marks a character on the sheet, lights the next key below it and refreshes a tile above
// it repaints most of the window, on the processor. There the regions take turns instead: the
// sheet draws in the keystroke's own frame, then the keyboard, the finger bar, the tiles and
// Mumpel each in a frame of their own, so every frame repaints one small region. Where a
// graphics chip draws, every change is made at once.

/** A region of the practice screen that draws in a frame of its own, in this order. */
export type Platz = "tasten" | "leiste" | "kacheln" | "mumpel";

const REIHENFOLGE: readonly Platz[] = ["tasten", "leiste", "kacheln", "mumpel"];

/** When the regions of the screen make their changes. */
export interface Bildfolge {
  /** Makes a change to the region in its turn; changes to one region keep their order. */
  spaeter(platz: Platz, aufgabe: () => void): void;
  /** Redraws the region from its current state in its turn: a redraw still waiting is replaced. */
  auffrischen(platz: Platz, aufgabe: () => void): void;
}

/** Every change at once, where the engine draws each region by itself. */
export const SOFORT: Bildfolge = {
  spaeter: (_platz, aufgabe) => aufgabe(),
  auffrischen: (_platz, aufgabe) => aufgabe(),
};

/** Asks for a function to run before the next frame is drawn. */
export type Bildanfrage = (naechstes: () => void) => void;

/** The regions in turns, one region a frame, after the frame of the keystroke itself. */
export class Reihum implements Bildfolge {
  private readonly offen = new Map<Platz, Array<() => void>>();
  private angefragt = false;
  /** A change came in since the last frame: that frame shows the sheet's part of it alone. */
  private neu = false;
  private ausgesetzt = false;

  constructor(private readonly anfragen: Bildanfrage = (f) => void window.requestAnimationFrame(f)) {}

  spaeter(platz: Platz, aufgabe: () => void): void {
    const liste = this.offen.get(platz);
    if (liste === undefined) this.offen.set(platz, [aufgabe]);
    else liste.push(aufgabe);
    this.vormerken();
  }

  auffrischen(platz: Platz, aufgabe: () => void): void {
    this.offen.set(platz, [aufgabe]);
    this.vormerken();
  }

  private vormerken(): void {
    this.neu = true;
    if (this.angefragt) return;
    this.angefragt = true;
    this.anfragen(() => this.bild());
  }

  // One frame: it is left to the sheet when a keystroke came since the last one (but never two
  // frames in a row, so a burst of keys still lights the keyboard), else the first region
  // waiting makes all its changes.
  private bild(): void {
    this.angefragt = false;
    if (this.neu && !this.ausgesetzt) {
      this.neu = false;
      this.ausgesetzt = true;
      this.weiter();
      return;
    }
    this.neu = false;
    this.ausgesetzt = false;
    const platz = REIHENFOLGE.find((p) => this.offen.has(p));
    if (platz !== undefined) {
      const liste = this.offen.get(platz) ?? [];
      this.offen.delete(platz);
      for (const aufgabe of liste) aufgabe();
    }
    this.weiter();
  }

  private weiter(): void {
    if (this.offen.size === 0 || this.angefragt) return;
    this.angefragt = true;
    this.anfragen(() => this.bild());
  }
}
