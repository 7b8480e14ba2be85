// The monster's corner: the speech bubble, the monster button with its picture and the growth bar.
import { element } from "../../profiles/el.dom.js";

/** What the growth display shows. */
export interface Wachstumsbild {
  /** Path of the stage's picture. */
  bild: string;
  /** A reached stage waits to be collected. */
  wartet: boolean;
  /** Share of the way to the next stage, 0 to 1. */
  anteil: number;
  /** The line under the bar. */
  text: string;
}

/** The monster corner's elements and how they are drawn. */
export class Mumpelecke {
  private readonly satz = element("mumpel-satz");
  private readonly grund = element("mumpel-grund");
  private readonly knopf = element<HTMLButtonElement>("mumpel-knopf");
  private readonly bild = element<HTMLImageElement>("mumpel-bild");
  private readonly fuellung = element("wachstum-fuellung");
  private readonly zeile = element("wachstum-text");

  /** Calls `angetippt` on every click of the monster button. */
  constructor(angetippt: () => void) {
    this.knopf.addEventListener("click", angetippt);
  }

  /** Puts a line and its reason into the bubble, as text. */
  sprechen(satz: string, grund: string): void {
    this.satz.textContent = satz;
    this.grund.textContent = grund;
  }

  /** Shows the stage, whether one waits, and the way to the next. */
  wachstum(stand: Wachstumsbild): void {
    // The picture is set only when it changes, so the corner does not flicker on every piece.
    if (this.bild.getAttribute("src") !== stand.bild) this.bild.setAttribute("src", stand.bild);
    this.knopf.classList.toggle("wartet", stand.wartet);
    this.knopf.setAttribute("aria-label", stand.wartet ? "Mumpel hat sich verwandelt — antippen" : "Mumpel");
    this.fuellung.style.width = Math.round(stand.anteil * 100) + "%";
    this.zeile.textContent = stand.text;
  }
}
