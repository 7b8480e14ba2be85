// The focus rule of the practice screen: whatever control was used last (Mumpel, a tab, the
// choice row, a dialog closed by key or mouse), the next printable key types into the sheet.
// Giving the hidden input the focus is not always enough: after a dialog was closed with the
// mouse, Chromium can leave the document's selection in some text of the page while the input
// has the focus, and every key then gives a keydown and no character. So the focus and a
// collapsed selection inside the input are restored together, here and nowhere else.

// Fields where keys belong to the field itself.
const EIGENES_FELD = "input, textarea, select, [contenteditable]:not([contenteditable='false'])";

/** The key types something: a character (also with Shift or AltGr) or the first half of a dead key. */
export function tippt(e: KeyboardEvent): boolean {
  if (e.ctrlKey || e.metaKey || (e.altKey && !e.getModifierState("AltGraph"))) return false;
  return e.key === "Dead" || [...e.key].length === 1;
}

/** Keeps the hidden input ready for the next printable key. */
export class Fokusregel {
  /**
   * `darfTippen` answers whether the sheet takes keys now (the practice screen is shown and no
   * dialog is open).
   */
  constructor(
    private readonly feld: HTMLTextAreaElement,
    private readonly darfTippen: () => boolean,
    private readonly dokument: Document = document,
  ) {
    // Before the key's own handling: moving the focus during keydown sends the character that
    // follows to the input, in Chromium and in WebKit.
    dokument.addEventListener("keydown", (e) => this.tasteKommt(e), { capture: true });
    // A dialog that closes gives the focus back to the control that opened it, and its close
    // event comes a task later: the input takes the focus at once, before any key can come.
    const beobachter = new MutationObserver((aenderungen) => {
      const zu = aenderungen.some((a) => a.target instanceof HTMLDialogElement && !a.target.open);
      if (zu && this.darfTippen() && this.dokument.activeElement !== this.feld) this.zurueckholen();
    });
    beobachter.observe(dokument.body, { attributes: true, attributeFilter: ["open"], subtree: true });
  }

  /** Gives the input the focus and a collapsed selection inside it, without scrolling. */
  zurueckholen(): void {
    if (this.dokument.activeElement !== this.feld) this.feld.focus({ preventScroll: true });
    const ende = this.feld.value.length;
    this.feld.setSelectionRange(ende, ende);
  }

  private tasteKommt(e: KeyboardEvent): void {
    if (e.isComposing || !tippt(e) || !this.darfTippen()) return;
    const aktiv = this.dokument.activeElement;
    if (aktiv === this.feld) {
      if (!this.auswahlImFeld()) this.zurueckholen();
      return;
    }
    if (aktiv == null || aktiv.closest(EIGENES_FELD) != null) return;
    // Space presses a control reached by the keyboard (it shows its focus ring): that is how
    // keyboard users work the screen. A control used with the mouse takes no keys.
    if (e.key === " " && aktiv.matches(":focus-visible")) return;
    this.zurueckholen();
  }

  // The document's selection lies at the input (or inside it) while the input has the focus.
  private auswahlImFeld(): boolean {
    const auswahl = this.dokument.getSelection();
    const anker = auswahl?.anchorNode ?? null;
    if (auswahl == null || anker == null) return true;
    return anker === this.feld || anker === this.feld.parentNode || this.feld.contains(anker);
  }
}
