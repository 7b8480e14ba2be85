// The result dialog after an evaluated run or a copy.
import { el, element, gefunden } from "../../profiles/el.dom.js";
import type { Kachel } from "../blatt/werte.dom.js";

/** How long keys typed on after a result cannot close it by accident. */
const ERGEBNIS_SPERRE_MS = 1000;

/** A way on that the result offers besides practising the same again. */
export interface Weiter {
  /** The label of the main button, such as "Weiter mit e und i". */
  readonly text: string;
  /** Runs when the dialog is closed by that button. */
  readonly los: () => void;
}

/** The dialog "dialog-ergebnis" with its heading, value tiles and the monster's quote. */
export class Ergebnisdialog {
  private readonly dialog = element<HTMLDialogElement>("dialog-ergebnis");
  private readonly titel = element("ergebnis-titel");
  private readonly werte = element("ergebnis-werte");
  private readonly satz = element("ergebnis-mumpel");
  private readonly grund = element("ergebnis-grund");
  private readonly bild = element<HTMLImageElement>("ergebnis-bild");
  /** "Weiter üben": closes the dialog, and practising goes on where it was. */
  private readonly knopf: HTMLButtonElement;
  private readonly knopfText: string;
  /** Leads on to what `weiter` offers; shown only then. */
  private readonly weiterKnopf = el("button", { value: "naechste", class: "haupt", hidden: "" });
  private weiter: Weiter | null = null;
  private sperre: number | null = null;

  /** Calls `geschlossen` whenever the dialog closes. */
  constructor(geschlossen: () => void) {
    this.knopf = gefunden(this.dialog.querySelector<HTMLButtonElement>('button[value="weiter"]'), "dialog-ergebnis weiter");
    this.knopfText = this.knopf.textContent ?? "";
    // The way on stands last, where the dialogs keep their main button.
    this.knopf.after(this.weiterKnopf);
    // The dialog itself takes the focus, so the space or Enter a child was about to type when
    // a copy ran out does not close the result unread.
    this.dialog.tabIndex = -1;
    // In its first second no key closes the result, Escape included: a child pressing Escape
    // twice to stop would otherwise lose the result unread. The key's default is what closes
    // the dialog (the browser's cancel); the cancel itself is refused too where it still comes.
    this.dialog.addEventListener("keydown", (e) => {
      if (this.sperre != null) e.preventDefault();
    });
    this.dialog.addEventListener("cancel", (e) => {
      if (this.sperre != null) e.preventDefault();
    });
    this.dialog.addEventListener("close", () => {
      if (this.sperre != null) window.clearTimeout(this.sperre);
      this.sperre = null;
      const weiter = this.dialog.returnValue === "naechste" ? this.weiter : null;
      this.weiter = null;
      weiter?.los();
      geschlossen();
    });
  }

  /** The dialog is open. */
  get offen(): boolean {
    return this.dialog.open;
  }

  /**
   * Fills the dialog, with Mumpel in the picture `bild` (his stage in the result's pose), and
   * opens it modally. With `weiter` its main button leads on there and the other one reads
   * "Noch mal üben"; without, its one button reads "Weiter üben".
   */
  zeigen(titel: string, kacheln: readonly Kachel[], satz: string, grund: string, bild: string, weiter?: Weiter): void {
    this.titel.textContent = titel;
    if (this.bild.getAttribute("src") !== bild) this.bild.setAttribute("src", bild);
    this.werte.replaceChildren(...kacheln.map(([wert, name]) => el("div", {}, el("b", {}, wert), el("span", {}, name))));
    this.satz.textContent = satz;
    this.grund.textContent = grund;
    this.weiter = weiter ?? null;
    this.weiterKnopf.hidden = weiter == null;
    this.weiterKnopf.textContent = weiter?.text ?? "";
    this.knopf.textContent = weiter == null ? this.knopfText : "Noch mal üben";
    this.knopf.classList.toggle("haupt", weiter == null);
    const haupt = weiter == null ? this.knopf : this.weiterKnopf;
    // Escape must not count as the last opening's choice.
    this.dialog.returnValue = "";
    if (!this.dialog.open) this.dialog.showModal();
    this.dialog.focus();
    if (this.sperre != null) window.clearTimeout(this.sperre);
    // After a second the main button takes the focus, so Enter or space then chooses it.
    this.sperre = window.setTimeout(() => {
      this.sperre = null;
      if (this.dialog.open && document.activeElement === this.dialog) haupt.focus();
    }, ERGEBNIS_SPERRE_MS);
  }
}
