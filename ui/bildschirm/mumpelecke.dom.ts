// The monster's corner: the speech bubble, the monster button with its picture and the growth bar.
import { element } from "../../profiles/el.dom.js";
import { Mumpelregung } from "./mumpelregung.dom.js";

/** What the growth display shows. */
export interface Wachstumsbild {
  /** The stage shown and the path of its picture. */
  stufe: number;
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
  private readonly wachstumsfeld = element("wachstum");
  private readonly zeile = element("wachstum-text");
  private readonly regung = new Mumpelregung(this.knopf, this.bild);

  /** Calls `angetippt` on every click of the monster button. */
  constructor(angetippt: () => void) {
    this.knopf.addEventListener("click", angetippt);
  }

  /** Mumpel takes a judged keystroke: now and then a hop or a blink. */
  anschlag(richtig: boolean, jetzt: number): void {
    this.regung.anschlag(richtig, jetzt);
  }

  /** Puts a line and its reason into the bubble, as text. */
  sprechen(satz: string, grund: string): void {
    this.satz.textContent = satz;
    this.grund.textContent = grund;
  }

  /** Shows the stage, whether one waits, and the way to the next. */
  wachstum(stand: Wachstumsbild): void {
    // The picture is set only when it changes, so the corner does not flicker on every piece.
    if (this.bild.getAttribute("src") !== stand.bild) {
      // The corner shows him at most 190 px high: a plain screen decodes the 240 px copy.
      this.bild.setAttribute("srcset", `${stand.bild.replace(/\.webp$/, "-240.webp")} 1x, ${stand.bild} 2x`);
      this.bild.setAttribute("src", stand.bild);
      this.regung.stufeZeigen(stand.stufe);
    }
    // Class changes only when the state does: setting it anew would start the waiting motion again.
    if (this.knopf.classList.contains("wartet") !== stand.wartet) this.knopf.classList.toggle("wartet", stand.wartet);
    this.knopf.setAttribute("aria-label", stand.wartet ? "Mumpel hat sich verwandelt — antippen" : "Mumpel");
    // A waiting stage keeps the bar full (and golden, by its class) until it is collected.
    this.wachstumsfeld.classList.toggle("wartet", stand.wartet);
    this.fuellung.style.width = (stand.wartet ? 100 : Math.round(stand.anteil * 100)) + "%";
    this.zeile.textContent = stand.text;
  }
}
