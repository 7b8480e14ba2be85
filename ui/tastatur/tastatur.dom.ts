// The on-screen keyboard: the German layout coloured by finger, the next key and its shift
// key lit, and a short flash on every keystroke.

import { FINGER_NAMEN, type Finger } from "../../core/finger.js";
import { type Taste, TASTENREIHEN, tasteFuer } from "../../core/tastatur.js";
import { el } from "../../profiles/el.dom.js";

// The finger bar sits beside the keyboard and is drawn from here too.
export { FINGER_KURZNAMEN, type FingerAnsicht, fingerleisteZeichnen } from "./fingerleiste.dom.js";

/** One drawn key: the key record of the layout and the element showing it. */
export interface GezeichneteTaste {
  taste: Taste;
  knopf: HTMLElement;
}

/** How long a key shows a hit or a miss. */
const BLINK_MS = 160;

/** How long the next key waits before it is marked as waited on ("zoegert"), which the software look pulses. */
export const ZOEGERN_MS = 1000;

/** Timers as the keyboard needs them; the page's own by default. */
export interface Zeitgeber {
  /** Runs `aufgabe` once after `ms` milliseconds and answers a handle for cancelling it. */
  nach(ms: number, aufgabe: () => void): number;
  /** Cancels a pending run. */
  abbrechen(handle: number): void;
}

/** Makes a change to the drawn keys: at once, or in the keyboard's turn of the screen's frames. */
export type Zeichnen = (aufgabe: () => void) => void;

const SEITENUHR: Zeitgeber = {
  nach: (ms, aufgabe) => window.setTimeout(aufgabe, ms),
  abbrechen: (handle) => window.clearTimeout(handle),
};

/**
 * Where the long names of the narrow special keys may break: in a small window the name
 * goes onto two lines with a hyphen instead of being cut off at the key's edge.
 */
const TRENNSTELLEN: Readonly<Record<string, string>> = Object.freeze({
  Umschalt: "Um\u00ADschalt",
  Rücktaste: "Rück\u00ADtaste",
  Feststell: "Fest\u00ADstell",
});

// The label of a key: a letter shows its capital, another character key both characters,
// a special key its name.
function beschriftung(taste: Taste): (Node | string)[] {
  if (taste.sonder === true) return [TRENNSTELLEN[taste.unten] ?? taste.unten];
  if (taste.oben === undefined) return [taste.unten];
  if (taste.oben !== taste.unten && taste.oben === taste.unten.toUpperCase()) return [taste.oben];
  return [el("span", { class: "oben" }, taste.oben), el("span", { class: "unten" }, taste.unten)];
}

function knopfFuer(taste: Taste): HTMLElement {
  const klassen = ["taste", "finger-" + taste.finger];
  if (taste.sonder === true) klassen.push("sonder");
  if (taste.grund === true) klassen.push("grundstellung");
  if (taste.unten === "f" || taste.unten === "j") klassen.push("tastbalken");
  const knopf = el("div", { class: klassen.join(" "), title: FINGER_NAMEN[taste.finger] }, ...beschriftung(taste));
  // The keys share their row by width: flex rows with a zero basis make the shares exact.
  knopf.style.flexGrow = String(taste.breite ?? 1);
  knopf.style.flexBasis = "0px";
  return knopf;
}

// Moves a mark from one key to another; a key that keeps its mark is not written at all.
function umstellen(alt: HTMLElement | null, neu: HTMLElement | null, klasse: string): HTMLElement | null {
  if (alt === neu) return neu;
  alt?.classList.remove(klasse);
  neu?.classList.add(klasse);
  return neu;
}

/** The on-screen keyboard of the practice screen. */
export class Bildschirmtastatur {
  /** The drawn keys in row order, one per key of the layout. */
  readonly gezeichneteTasten: GezeichneteTaste[] = [];
  private readonly knoepfe = new Map<Taste, HTMLElement>();
  private readonly umschalter = new Map<Finger, HTMLElement>();
  // A line end has no key in the layout's lookup, but the child types it with Enter.
  private enter: HTMLElement | null = null;
  private container: HTMLElement | null = null;
  // The keys lit now, so lighting the next one touches only these instead of all keys.
  private dran: HTMLElement | null = null;
  private dranUmschalt: HTMLElement | null = null;
  // The timer that marks the lit key as waited on.
  private zoegern: number | null = null;
  // Pending ends of flashes per key and class: a repeated flash lasts its full time.
  private readonly blinken = new Map<HTMLElement, Map<string, number>>();
  private readonly zeitgeber: Zeitgeber;
  private readonly zeichnen: Zeichnen;
  /** Called when the keyboard's rows change and with them its size. */
  groesseGeaendert: () => void = () => undefined;

  /** A keyboard using the given timers for its flashes, drawing its marks through `zeichnen`. */
  constructor(zeitgeber: Zeitgeber = SEITENUHR, zeichnen: Zeichnen = (aufgabe) => aufgabe()) {
    this.zeitgeber = zeitgeber;
    this.zeichnen = zeichnen;
  }

  /** Draws the keyboard into the container, replacing any earlier drawing. */
  tastaturBauen(container: HTMLElement): void {
    for (const offen of this.blinken.values()) for (const handle of offen.values()) this.zeitgeber.abbrechen(handle);
    if (this.zoegern !== null) this.zeitgeber.abbrechen(this.zoegern);
    this.zoegern = null;
    this.blinken.clear();
    this.gezeichneteTasten.length = 0;
    this.knoepfe.clear();
    this.umschalter.clear();
    this.enter = null;
    this.container = container;
    this.dran = null;
    this.dranUmschalt = null;
    const reihen = TASTENREIHEN.map((reihe) => {
      const block = el("div", { class: "tasten-reihe" });
      for (const taste of reihe) {
        const knopf = knopfFuer(taste);
        block.append(knopf);
        this.gezeichneteTasten.push({ taste, knopf });
        this.knoepfe.set(taste, knopf);
        if (taste.sonder === true && taste.unten === "Umschalt") this.umschalter.set(taste.finger, knopf);
        if (taste.sonder === true && taste.unten === "Enter") this.enter = knopf;
      }
      return block;
    });
    container.replaceChildren(...reihen);
  }

  /**
   * Marks whether the text to type needs the upper row (digits and the symbols above them):
   * the shortest windows hide that row only for texts that do without it.
   */
  obereReiheFuer(text: string | null): void {
    const reihe = new Set(TASTENREIHEN[0]);
    let noetig = false;
    for (const zeichen of text ?? "") {
      const taste = tasteFuer(zeichen)?.taste;
      if (taste !== undefined && reihe.has(taste)) {
        noetig = true;
        break;
      }
    }
    if (this.container == null || this.container.classList.contains("mit-oberer-reihe") === noetig) return;
    this.container.classList.toggle("mit-oberer-reihe", noetig);
    this.groesseGeaendert();
  }

  // The drawn key that types the character: its own key, or Enter for a line end.
  private knopfFuer(zeichen: string | null): HTMLElement | null {
    if (zeichen == null) return null;
    if (zeichen === "\n") return this.enter;
    const griff = tasteFuer(zeichen);
    return griff == null ? null : (this.knoepfe.get(griff.taste) ?? null);
  }

  /** Lights the key of the character (Enter for a line end) and, when it needs shift, the shift key of the other hand; null lights nothing. */
  tasteZeigen(zeichen: string | null): void {
    const griff = zeichen == null ? null : tasteFuer(zeichen);
    const knopf = this.knopfFuer(zeichen);
    const umschaltFinger = griff?.umschalt === true ? griff.umschaltFinger : undefined;
    const umschalter = umschaltFinger === undefined ? null : (this.umschalter.get(umschaltFinger) ?? null);
    this.zeichnen(() => {
      if (this.dran?.classList.contains("zoegert") === true) this.dran.classList.remove("zoegert");
      this.dran = umstellen(this.dran, knopf, "dran");
      this.dranUmschalt = umstellen(this.dranUmschalt, umschalter, "dran-umschalt");
    });
    if (this.zoegern !== null) this.zeitgeber.abbrechen(this.zoegern);
    this.zoegern =
      knopf == null
        ? null
        : this.zeitgeber.nach(ZOEGERN_MS, () => {
            this.zoegern = null;
            this.zeichnen(() => this.dran?.classList.add("zoegert"));
          });
  }

  /** Flashes the character's key (Enter for a line end) as a hit or a miss for a moment; a character without a key does nothing. */
  tasteBlinken(zeichen: string, richtig: boolean): void {
    const knopf = this.knopfFuer(zeichen);
    if (knopf == null) return;
    const klasse = richtig ? "treffer" : "danebe";
    let offen = this.blinken.get(knopf);
    if (offen === undefined) {
      offen = new Map();
      this.blinken.set(knopf, offen);
    }
    const vorher = offen.get(klasse);
    if (vorher !== undefined) this.zeitgeber.abbrechen(vorher);
    this.zeichnen(() => knopf.classList.add(klasse));
    const handle = this.zeitgeber.nach(BLINK_MS, () => {
      offen.delete(klasse);
      this.zeichnen(() => {
        // A flash of the key that came after this one was drawn keeps its class.
        if (!offen.has(klasse)) knopf.classList.remove(klasse);
      });
    });
    offen.set(klasse, handle);
  }
}
