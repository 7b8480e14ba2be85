// The line under the sheet, built from text and the few markup pieces its fixed texts carry.
import { el } from "../../profiles/el.dom.js";

/** A piece of the line: plain text, a key name or a bold word. */
export type Teil = string | { kbd: string } | { b: string };

/** Replaces the line's content with the pieces; data stays text. */
export function fussSetzen(fuss: HTMLElement, teile: readonly Teil[]): void {
  fuss.replaceChildren(
    ...teile.map((teil) => {
      if (typeof teil === "string") return teil;
      if ("kbd" in teil) return el("kbd", {}, teil.kbd);
      return el("b", {}, teil.b);
    }),
  );
}

/** The line under the sheet while Caps Lock is on. */
const FESTSTELL_HINWEIS = "Die Feststelltaste ist an.";

/** The line under the sheet, which gives way to the Caps Lock hint while that is shown. */
export class Blattfuss {
  private teile: Teil[] = [];
  private feststellAn = false;

  /** Draws into `fuss`. */
  constructor(private readonly fuss: HTMLElement) {}

  /** Sets the line's pieces; they show once the Caps Lock hint is gone. */
  setzen(teile: Teil[]): void {
    this.teile = teile;
    if (!this.feststellAn) fussSetzen(this.fuss, teile);
  }

  /** Shows or removes the Caps Lock hint. */
  feststelltaste(an: boolean): void {
    if (an === this.feststellAn) return;
    this.feststellAn = an;
    fussSetzen(this.fuss, an ? [FESTSTELL_HINWEIS] : this.teile);
  }
}
