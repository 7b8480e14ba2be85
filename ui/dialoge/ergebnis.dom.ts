// The result dialog after an evaluated run or a copy.
import { el, element, gefunden } from "../../profiles/el.dom.js";
import type { Kachel } from "../blatt/werte.dom.js";

/** How long keys typed on after a result cannot close it by accident. */
const ERGEBNIS_SPERRE_MS = 1000;

/** The dialog "dialog-ergebnis" with its heading, value tiles and the monster's quote. */
export class Ergebnisdialog {
  private readonly dialog = element<HTMLDialogElement>("dialog-ergebnis");
  private readonly titel = element("ergebnis-titel");
  private readonly werte = element("ergebnis-werte");
  private readonly satz = element("ergebnis-mumpel");
  private readonly grund = element("ergebnis-grund");
  private readonly knopf: HTMLButtonElement;
  private sperre: number | null = null;

  /** Calls `geschlossen` whenever the dialog closes. */
  constructor(geschlossen: () => void) {
    this.knopf = gefunden(this.dialog.querySelector<HTMLButtonElement>('button[value="weiter"]'), "dialog-ergebnis weiter");
    // The dialog itself takes the focus, so the space or Enter a child was about to type when
    // a copy ran out does not close the result unread.
    this.dialog.tabIndex = -1;
    this.dialog.addEventListener("close", () => {
      if (this.sperre != null) window.clearTimeout(this.sperre);
      this.sperre = null;
      geschlossen();
    });
  }

  /** The dialog is open. */
  get offen(): boolean {
    return this.dialog.open;
  }

  /** Fills the dialog and opens it modally. */
  zeigen(titel: string, kacheln: readonly Kachel[], satz: string, grund: string): void {
    this.titel.textContent = titel;
    this.werte.replaceChildren(...kacheln.map(([wert, name]) => el("div", {}, el("b", {}, wert), el("span", {}, name))));
    this.satz.textContent = satz;
    this.grund.textContent = grund;
    if (!this.dialog.open) this.dialog.showModal();
    this.dialog.focus();
    if (this.sperre != null) window.clearTimeout(this.sperre);
    // After a second the button takes the focus, so Enter or space then closes the dialog.
    this.sperre = window.setTimeout(() => {
      this.sperre = null;
      if (this.dialog.open && document.activeElement === this.dialog) this.knopf.focus();
    }, ERGEBNIS_SPERRE_MS);
  }
}
