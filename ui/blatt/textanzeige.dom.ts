// The text sheet's lines: a window of the run's target text drawn as one element per
// character with marks for typed, wrong and current, or the free sheet with its caret.
//
// A keystroke only changes the classes of the few characters around the old and the new
// position, and reads the lines' geometry only when the current character may have moved
// to another line, and then before it writes anything.

import type { Lauf } from "../../core/lauf.js";
import { PLATZHALTER } from "../../copytest/index.js";
import { el } from "../../profiles/el.dom.js";
import {
  type FensterLage,
  fensterEnde,
  markenBereich,
  neuerFensterStart,
  rollZiel,
  zeilenwechselMoeglich,
} from "./fenster.js";

// The mark of one drawn character; the index is also the class suffix's index.
const KEINE = 0;
const GETIPPT = 1;
const FALSCH = 2;
const DRAN = 3;
const ZUSATZ = ["", " getippt", " falsch", " dran"] as const;

// Inside a word longer than a line the lines break between letters too; measuring at least
// this often keeps such a break from going unnoticed for long.
const HOECHSTENS_UNGEMESSEN = 16;

/** What the display drew for one line area. */
interface Fenster extends FensterLage {
  /** The run's whole target text at the time of drawing. */
  readonly text: string;
  /** The drawn characters; element i shows text position `von` + i. */
  readonly spans: HTMLElement[];
  /** The mark each drawn character carries now, so unchanged ones are never written. */
  readonly marken: Uint8Array;
  /** The run position at the last update; −1 right after drawing. */
  letzte: number;
  /** The current character's place has been measured since drawing. */
  gemessen: boolean;
  /** Steps since the last measurement. */
  ungemessen: number;
}

function markeFuer(lauf: Lauf, i: number): number {
  if (i === lauf.position) return DRAN;
  if (i > lauf.position) return KEINE;
  return lauf.falschBei(i) ? FALSCH : GETIPPT;
}

// A line end is a character of its own; it carries a return sign so the child sees that Enter
// comes next, and it counts as white space like a space.
function grundklasse(zeichen: string): string {
  if (zeichen === " ") return "z leer";
  if (zeichen === "\n") return "z leer umbruch";
  // An emoji or another character no key types that took several code units: one boxed place.
  if (zeichen === PLATZHALTER) return "z platzhalter";
  return "z";
}

/** The display of one line area ("zeilen"). */
export class Textanzeige {
  private readonly zeilen: HTMLElement;
  private fenster: Fenster | null = null;

  /** A display drawing into the given line area. */
  constructor(zeilen: HTMLElement) {
    this.zeilen = zeilen;
  }

  /** Draws the run's text from its beginning and marks it; for a new piece or copy. */
  laufZeigen(lauf: Lauf): void {
    this.fensterZeichnen(lauf, 0);
  }

  /** Brings the marks up to date after a keystroke or a taking back, moving the window if needed. */
  laufAktualisieren(lauf: Lauf): void {
    const alt = this.fenster != null && this.fenster.text === lauf.text ? this.fenster : null;
    const start = neuerFensterStart(alt, lauf.text.length, lauf.position);
    if (alt == null || start != null) {
      this.fensterZeichnen(lauf, start ?? 0);
      return;
    }
    const vorher = alt.letzte;
    const dran = this.element(alt, lauf.position);
    // Reading comes first: the marks below change only colours, so the place measured now
    // is the place after writing, and the lines' layout is never forced twice.
    const messen =
      !alt.gemessen || alt.ungemessen >= HOECHSTENS_UNGEMESSEN || zeilenwechselMoeglich(lauf.text, vorher, lauf.position);
    let ziel: number | null = null;
    if (dran != null && messen) {
      ziel = this.rollZielFuer(dran, this.zeilen.scrollTop);
      alt.gemessen = true;
      alt.ungemessen = 0;
    } else if (vorher !== lauf.position) {
      alt.ungemessen++;
    }
    this.markieren(alt, lauf, vorher);
    if (ziel != null) this.zeilen.scrollTop = ziel;
  }

  /** Shows the free sheet: the typed text, or the hint when it is empty, then the caret. */
  blattZeigen(text: string): void {
    this.fenster = null;
    const inhalt = text === "" ? el("span", { class: "hinweis" }, "Schreib etwas …") : document.createTextNode(text);
    this.zeilen.replaceChildren(el("p", { class: "zeile frei" }, inhalt, el("span", { class: "marke-schreib" })));
    this.zeilen.scrollTop = this.zeilen.scrollHeight;
  }

  // Builds the window off the page with its marks already set, swaps it in at once and
  // keeps the current character in view.
  private fensterZeichnen(lauf: Lauf, von: number): void {
    const text = lauf.text;
    const bis = fensterEnde(text, von);
    const laenge = Math.max(0, bis - von);
    const spans: HTMLElement[] = new Array<HTMLElement>(laenge);
    const marken = new Uint8Array(laenge);
    const zeile = document.createElement("p");
    zeile.className = "zeile";
    for (let i = 0; i < laenge; i++) {
      const zeichen = text[von + i] ?? "";
      const marke = markeFuer(lauf, von + i);
      const span = document.createElement("span");
      span.className = grundklasse(zeichen) + ZUSATZ[marke];
      span.textContent = zeichen;
      zeile.append(span);
      spans[i] = span;
      marken[i] = marke;
    }
    const fenster: Fenster = { text, von, laenge, spans, marken, letzte: lauf.position, gemessen: false, ungemessen: 0 };
    this.fenster = fenster;
    this.zeilen.replaceChildren(zeile);
    // A new window is new content: it jumps to its top, whatever the lines' smooth scrolling.
    this.zeilen.scrollTo({ top: 0, behavior: "instant" });
    const dran = this.element(fenster, lauf.position);
    if (dran == null) return;
    const ziel = this.rollZielFuer(dran, 0);
    fenster.gemessen = true;
    if (ziel != null) this.zeilen.scrollTop = ziel;
  }

  // Gives every position around the old and the new one its mark, writing only real changes.
  private markieren(fenster: Fenster, lauf: Lauf, vorher: number): void {
    const [erste, letzte] = markenBereich(fenster, vorher, lauf.position);
    for (let p = erste; p <= letzte; p++) {
      const i = p - fenster.von;
      const marke = markeFuer(lauf, p);
      const span = fenster.spans[i];
      if (span === undefined || fenster.marken[i] === marke) continue;
      fenster.marken[i] = marke;
      span.className = grundklasse(fenster.text[p] ?? "") + ZUSATZ[marke];
    }
    fenster.letzte = lauf.position;
  }

  private element(fenster: Fenster, position: number): HTMLElement | null {
    return fenster.spans[position - fenster.von] ?? null;
  }

  // The scroll offset that keeps the character in view; `sichtOben` is the offset the lines
  // have now, passed in because a smooth scroll that has just been asked for has not moved yet.
  private rollZielFuer(span: HTMLElement, sichtOben: number): number | null {
    const zeilen = this.zeilen;
    const inhaltHoehe = zeilen.scrollHeight;
    const sichtHoehe = zeilen.clientHeight;
    if (inhaltHoehe <= sichtHoehe) return null;
    // The first box of the character: a newline's element also reaches onto the next line.
    const box = span.getClientRects()[0] ?? span.getBoundingClientRect();
    const rahmen = zeilen.getBoundingClientRect();
    const oben = box.top - rahmen.top - zeilen.clientTop + zeilen.scrollTop;
    const zeile = parseFloat(getComputedStyle(zeilen).lineHeight);
    return rollZiel({ oben, hoehe: box.height, sichtOben, sichtHoehe, inhaltHoehe, zeile: Number.isFinite(zeile) ? zeile : undefined });
  }
}
