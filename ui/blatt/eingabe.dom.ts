// Keyboard input of the practice screen: every character arrives through one hidden text field
// that never keeps what is typed. It also keeps the focus on that field on desktops, forwards
// the Escape key, hints at Caps Lock and turns a touch screen's virtual keyboard away.
import { KEINE_TASTATUR } from "../../companion/index.js";
import { element } from "../../profiles/el.dom.js";
import { Zusammensetzung } from "./eingabetyp.js";
import { Fokusregel } from "./fokus.dom.js";

/** What the hidden input calls on the screen controller. */
export interface EingabeZiel {
  /** One typed character. */
  zeichenTippen(zeichen: string): void;
  /** One step back. */
  zurueckNehmen(): void;
  /** The Escape key: ends the copy or evaluates the run. */
  escapeTaste(): void;
  /** Lets the monster say a line; with an id it is also spoken. */
  sprechen(satz: string, grund: string, id?: string): void;
  /** Shows or hides the hint that Caps Lock is on. */
  feststelltaste(an: boolean): void;
}

/** Reason shown under the no-keyboard line. */
const KEINE_TASTATUR_GRUND = "eine Tastatur mit Kabel oder Bluetooth";

/** Letter keys in a row with Caps Lock on before the hint appears. */
const FESTSTELL_ANSCHLAEGE = 3;

// Typing stops while one of these is open; the second list also keeps the focus where it is,
// the third also swallows the Escape key.
const TIPP_SPERREN = ["dialog-eigener", "dialog-ergebnis"];
const FOKUS_SPERREN = [...TIPP_SPERREN, "dialog-einstellungen"];
const ESCAPE_SPERREN = [...FOKUS_SPERREN, "dialog-wahl"];

// Where the focus may go without being pulled back to the hidden input.
const EIGENER_FOKUS = "button, select, input, a, dialog";

// A visible height of at most this share of the window means a virtual keyboard came up.
const TASTATUR_ANTEIL = 0.75;

function istBuchstabe(taste: string): boolean {
  return taste.length === 1 && taste.toLowerCase() !== taste.toUpperCase();
}

/** The hidden input and its handlers; one per page life. */
export class Eingabe {
  /** A fine pointer that can hover: a computer with mouse and keyboard. */
  readonly istDesktop: boolean;
  /** No desktop, and the screen reports touch points. */
  readonly istTouchGeraet: boolean;

  private readonly feld: HTMLTextAreaElement;
  private readonly startseite: HTMLElement;
  private readonly dialoge: Map<string, HTMLDialogElement>;
  private readonly zusammensetzung = new Zusammensetzung();
  private readonly fokusregel: Fokusregel;
  private keineTastaturGesagt = false;
  private feststellReihe = 0;
  private feststellGezeigt = false;
  // Set by Shift+Tab, so the focus keeper lets keyboard users walk backwards off the sheet.
  private rueckwaertsRaus = false;

  /** Looks up the elements and installs every handler. */
  constructor(
    private readonly ziel: EingabeZiel,
    private readonly fenster: Window = window,
  ) {
    const dokument = fenster.document;
    const finden = <T extends HTMLElement>(id: string): T => element<T>(id, dokument);
    this.feld = finden<HTMLTextAreaElement>("eingabe");
    const blatt = finden("blatt");
    this.startseite = finden("startseite");
    this.dialoge = new Map(ESCAPE_SPERREN.map((id) => [id, finden<HTMLDialogElement>(id)]));

    // The sheet takes keys while the practice screen is shown (not the start page, not the
    // chooser) and no dialog of the page is open.
    const kinderwahl = dokument.getElementById("kinderwahl");
    this.fokusregel = new Fokusregel(
      this.feld,
      () =>
        this.startseite.hidden &&
        this.feld.offsetParent != null &&
        kinderwahl?.hidden !== false &&
        dokument.querySelector("dialog[open]") == null,
      dokument,
    );

    this.istDesktop = fenster.matchMedia("(hover: hover) and (pointer: fine)").matches;
    this.istTouchGeraet = !this.istDesktop && fenster.navigator.maxTouchPoints > 0;

    this.feld.addEventListener("beforeinput", (e) => this.textEingabe(e));
    this.feld.addEventListener("input", (e) => this.nachEingabe(e as InputEvent));
    this.feld.addEventListener("compositionstart", () => this.zusammensetzung.beginn());
    this.feld.addEventListener("compositionend", (e) => this.zusammensetzungEnde(e));
    this.feld.addEventListener("keydown", (e) => this.tasteAmFeld(e));
    // Any element losing the focus counts, so that a click on an empty spot after a button
    // was used also brings the focus back to the sheet.
    dokument.addEventListener("focusout", () => this.fokusVerloren());
    dokument.addEventListener("keydown", (e) => this.tasteAufSeite(e));
    blatt.addEventListener("pointerdown", (e) => this.blattGedrueckt(e));
    if (this.istTouchGeraet) {
      const ansicht = fenster.visualViewport ?? fenster;
      ansicht.addEventListener("resize", () => this.ansichtGeaendert());
    }
  }

  /** Focuses the hidden input without scrolling the page, with the selection inside it. */
  fokussieren(): void {
    this.fokusregel.zurueckholen();
  }

  private offen(ids: readonly string[]): boolean {
    return ids.some((id) => this.dialoge.get(id)?.open === true);
  }

  private textEingabe(e: InputEvent): void {
    // Cancelled first, so the field never changes. Composition events may refuse to be
    // cancelled; their text is cleared from the field once the composition ends.
    e.preventDefault();
    // Some engines hand a paste's text only through the data transfer.
    const daten = e.data ?? e.dataTransfer?.getData("text/plain") ?? null;
    const aktion = this.zusammensetzung.eingabe(e.inputType, daten, e.isComposing);
    if (this.offen(TIPP_SPERREN)) return;
    if (aktion.art === "zurueck") this.ziel.zurueckNehmen();
    else if (aktion.art === "zeichen") for (const z of aktion.zeichen) this.ziel.zeichenTippen(z);
  }

  private nachEingabe(e: InputEvent): void {
    // Changing the value during a composition would break it off; afterwards the field is emptied.
    if (!e.isComposing && !this.zusammensetzung.aktiv && this.feld.value !== "") this.feld.value = "";
  }

  private zusammensetzungEnde(e: CompositionEvent): void {
    const zeichen = this.zusammensetzung.ende(e.data);
    this.feld.value = "";
    if (this.offen(TIPP_SPERREN)) return;
    for (const z of zeichen) this.ziel.zeichenTippen(z);
  }

  private tasteAmFeld(e: KeyboardEvent): void {
    this.zusammensetzung.taste(e.key, e.isComposing);
    this.feststellPruefen(e);
    if (e.isComposing) return;
    // Shift+Tab lets keyboard users leave the sheet; Tab alone stays and types nothing.
    if (e.key === "Tab") {
      if (!e.shiftKey) e.preventDefault();
      return;
    }
    if (e.key === "Backspace") {
      e.preventDefault();
      if (!this.offen(TIPP_SPERREN)) this.ziel.zurueckNehmen();
    }
  }

  private feststellPruefen(e: KeyboardEvent): void {
    // The Caps Lock key itself reports its new state differently on each platform.
    if (e.key === "CapsLock" || typeof e.getModifierState !== "function") return;
    const an = e.getModifierState("CapsLock");
    if (!an) {
      this.feststellReihe = 0;
      if (this.feststellGezeigt) {
        this.feststellGezeigt = false;
        this.ziel.feststelltaste(false);
      }
      return;
    }
    if (!istBuchstabe(e.key)) return;
    this.feststellReihe += 1;
    if (this.feststellReihe >= FESTSTELL_ANSCHLAEGE && !this.feststellGezeigt) {
      this.feststellGezeigt = true;
      this.ziel.feststelltaste(true);
    }
  }

  private tasteAufSeite(e: KeyboardEvent): void {
    if (e.key === "Tab" && e.shiftKey && !e.defaultPrevented) {
      // The focus moves during this key's default action; the mark ends with the event, so
      // a Shift+Tab that moved nothing lets no later loss of focus through.
      this.rueckwaertsRaus = true;
      this.fenster.setTimeout(() => (this.rueckwaertsRaus = false), 0);
      return;
    }
    if (e.key !== "Escape" || e.isComposing) return;
    if (!this.startseite.hidden || this.offen(ESCAPE_SPERREN)) return;
    e.preventDefault();
    this.ziel.escapeTaste();
  }

  private blattGedrueckt(e: PointerEvent): void {
    if (e.target === this.feld) return;
    // A press on the sheet would otherwise move the focus to the page itself afterwards.
    e.preventDefault();
    this.fokussieren();
  }

  private fokusVerloren(): void {
    if (!this.istDesktop || this.rueckwaertsRaus) return;
    // The element that receives the focus is only known once the current event is over.
    this.fenster.setTimeout(() => {
      if (!this.startseite.hidden || this.offen(FOKUS_SPERREN)) return;
      const aktiv = this.fenster.document.activeElement;
      if (aktiv === this.feld) return;
      if (aktiv?.closest(EIGENER_FOKUS) != null) return;
      this.fokussieren();
    }, 0);
  }

  private ansichtGeaendert(): void {
    if (this.fenster.document.activeElement !== this.feld) return;
    const fensterHoehe = this.fenster.innerHeight;
    const sichtbar = this.fenster.visualViewport?.height ?? fensterHoehe;
    if (sichtbar > fensterHoehe * TASTATUR_ANTEIL) return;
    this.feld.blur();
    this.ziel.sprechen(KEINE_TASTATUR.text, KEINE_TASTATUR_GRUND, this.keineTastaturGesagt ? undefined : KEINE_TASTATUR.id);
    this.keineTastaturGesagt = true;
  }
}
