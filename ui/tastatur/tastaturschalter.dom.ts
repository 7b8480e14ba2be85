// The button that shows or hides the on-screen keyboard for the current mode.
import { element, gefunden } from "../../profiles/el.dom.js";

/** The toggle after "knopf-leeren", the keyboard field and the body class it switches. */
export class Tastaturschalter {
  private readonly knopf = document.createElement("button");
  private readonly feld: HTMLElement;

  /** Creates the button right after "knopf-leeren"; a click calls `umschalten`. */
  constructor(umschalten: () => void) {
    this.feld = gefunden(document.querySelector<HTMLElement>(".tastatur-feld"), "tastatur-feld");
    this.knopf.type = "button";
    this.knopf.className = "tastatur-schalter";
    this.knopf.addEventListener("click", umschalten);
    element("knopf-leeren").after(this.knopf);
  }

  /** Shows or hides the key grid; the finger bar stays. */
  anwenden(gezeigt: boolean): void {
    this.feld.classList.toggle("verborgen", !gezeigt);
    document.body.classList.toggle("ohne-tastatur", !gezeigt);
    this.knopf.textContent = gezeigt ? "Tastatur ausblenden" : "Tastatur einblenden";
    this.knopf.setAttribute("aria-pressed", gezeigt ? "true" : "false");
  }
}
